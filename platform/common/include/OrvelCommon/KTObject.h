#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/Object.h>
#include <OrvelKernel/ClassProperty.h>

/// An object that a property session stores under the name of its run-time class.
class ORVELCOMMON_API KTObject : public CObject, public virtual IPropHandler
{
    DECLARE_DYNAMIC(KTObject)

public:
    CString GetRuntimeClassName() const override;
};
