#pragma once

#include <OrvelCommon/KTUnit.h>
#include <OrvelUI/Export.h>

class CDataExchange;
class CWnd;

// Dialog data exchange with the unit controls: GAXUnitEdit, GAXUnitSpin, GAXUnitCombo and those derived from them.
//
// The first call for a control subclasses the dialog item and initialises an edit or a spin from the arguments, in
// whichever direction the exchange runs; it moves no value. Later calls set the output unit (and the range, in the
// forms with bounds) and then move the value. A combo is only subclassed by the first call, and the forms with bounds
// never exchange its value. A control of any other class is only subclassed.
//
// Plain numbers are numbers in the internal unit. Saving a measure gives whole internal units, unless the control
// was told `SetAsDouble`; an int or a long that cannot hold the number gets the nearest that it can. A step of 0
// keeps the control's own step. Loading exactly -1 through a form with bounds changes nothing when -1 lies outside.

ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit& value,
                                  KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit& value,
                                  KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum,
                                  KTUnit& value, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit minimum,
                                  KTUnit maximum, KTUnit& value, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, int& nValue, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, long& nValue, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, int& nValue,
                                  KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum,
                                  int& nValue, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum,
                                  long& nValue, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, KTUnit minimum,
                                  KTUnit maximum, int& nValue, KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, double dStep, double& dValue,
                                  KTUnit::UnitId outputUnit);
ORVELUI_API void DDX_Unit_Control(CDataExchange* pDX, int nIDC, CWnd& control, KTUnit minimum, KTUnit maximum,
                                  double& dValue, KTUnit::UnitId outputUnit);
