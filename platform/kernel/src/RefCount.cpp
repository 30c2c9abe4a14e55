#include <OrvelKernel/RefCount.h>

namespace Kernel
{

CRefCount::~CRefCount() = default;

void CRefCount::Release() const
{
    if (--m_nHolders == 0)
        delete this;
}

void DeleteIfUnshared(const CRefCount* pObject)
{
    if (pObject && pObject->GetRefCount() == 0)
        delete pObject;
}

} // namespace Kernel
