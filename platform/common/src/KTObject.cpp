#include <OrvelCommon/KTObject.h>

IMPLEMENT_DYNAMIC(KTObject, CObject)

CString KTObject::GetRuntimeClassName() const
{
    return CString(GetRuntimeClass()->m_lpszClassName);
}
