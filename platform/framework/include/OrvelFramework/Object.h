#pragma once

// Run-time classes: an object can say what it is, and a class can be found by its stored name and made to create one.

#include <OrvelFramework/Base.h>

#include <string>
#include <type_traits>

class CArchive;
class CObject;

/// Set in a schema number when the class can also read what its older versions stored.
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;

/// Describes a class. There is one record for each class in the process, so records are compared by address.
struct ORVELFRAMEWORK_API CRuntimeClass
{
    /// The schema of a class that is not serial.
    static constexpr UINT kNoSchema = 0xFFFF;

    /// The name that layouts store, which need not be the C++ name.
    const char* m_lpszClassName;
    UINT m_wSchema;
    /// Null for a class that cannot be created at run time.
    CObject* (*m_pfnCreateObject)();
    /// Answers null for `CObject`. A function, because an address in another module is not a constant.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    /// A new object, which the caller owns, or null when the class is not creatable.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

    /// True for the class itself too.
    bool IsDerivedFrom(const CRuntimeClass* pBase) const;
    /// The same by stored name, for a lower layer that cannot include the class.
    bool IsDerivedFrom(const char* pszName) const;

    /// The creatable or serial class with exactly that name, or null. The application's classes come first, then those
    /// of the extension modules in the order of their chain, then those of any other module.
    static CRuntimeClass* FromName(LPCSTR pszName);
    static CRuntimeClass* FromName(LPCWSTR pszName);
};

/// The root of the classes that have a run-time class. It may be a second or a virtual base.
class CDumpContext;

class ORVELFRAMEWORK_API CObject
{
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject();

    static CRuntimeClass* GetThisClass();

    /// The record of the most derived class that declares one.
    virtual CRuntimeClass* GetRuntimeClass() const;

    bool IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
    bool IsKindOf(const char* pszName) const { return GetRuntimeClass()->IsDerivedFrom(pszName); }
    bool IsSerializable() const { return GetRuntimeClass()->m_wSchema != CRuntimeClass::kNoSchema; }

    /// Stores or loads the object's state. This class has none.
    virtual void Serialize(CArchive& ar);

    /// Checks what must hold of the object between calls, with KT_VERIFY or the like. This class has nothing to check.
    virtual void AssertValid() const;

    /// Describes the object for a diagnostic: its class and address, and what a derived class adds.
    virtual void Dump(CDumpContext& dc) const;

protected:
    CObject() = default;
};

/// Where `CObject::Dump` writes: the debugger's output, or a text that the caller keeps.
class ORVELFRAMEWORK_API CDumpContext
{
public:
    /// Writes to the debugger's output.
    CDumpContext() = default;
    /// Appends to the text, which must outlive the context.
    explicit CDumpContext(std::wstring& text) : m_pText(&text) {}
    CDumpContext(const CDumpContext&) = delete;
    CDumpContext& operator=(const CDumpContext&) = delete;

    CDumpContext& operator<<(const wchar_t* pszText);
    CDumpContext& operator<<(const char* pszText);
    CDumpContext& operator<<(long long nValue);
    CDumpContext& operator<<(int nValue) { return *this << static_cast<long long>(nValue); }
    CDumpContext& operator<<(const void* pAddress);

private:
    std::wstring* m_pText = nullptr;
};

/// Keeps a class findable by name for as long as its module is loaded. The IMPLEMENT_ macros make these.
class ORVELFRAMEWORK_API ClassRegistration
{
public:
    explicit ClassRegistration(CRuntimeClass* pClass);
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ~ClassRegistration();

private:
    CRuntimeClass* m_pClass;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// The object as that class, or null when it is null or of another kind.
#define DYNAMIC_DOWNCAST(Class, pObject) (dynamic_cast<Class*>(pObject))
/// The object as the class that it is known to have.
#define STATIC_DOWNCAST(Class, pObject) (static_cast<Class*>(pObject))

// In the class declaration, one of these. What follows it is public.

/// The class has a record.
#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static CRuntimeClass* GetThisClass();                                                                              \
    CRuntimeClass* GetRuntimeClass() const override;

/// The class can also be found by name, and created with its default constructor, which need not be public.
#define DECLARE_DYNCREATE(Class)                                                                                       \
    DECLARE_DYNAMIC(Class)                                                                                             \
    static CObject* CreateObject();

/// The class also has a schema number.
#define DECLARE_SERIAL(Class) DECLARE_DYNCREATE(Class)

// In one source file, the matching one of these. The stored name is `Class` as it is written; the _AS forms give
// another.

#define IMPLEMENT_DYNAMIC(Class, Base) IMPLEMENT_DYNAMIC_AS(Class, Base, #Class)
#define IMPLEMENT_DYNCREATE(Class, Base) IMPLEMENT_SERIAL_AS(Class, Base, CRuntimeClass::kNoSchema, #Class)
#define IMPLEMENT_SERIAL(Class, Base, nSchema) IMPLEMENT_SERIAL_AS(Class, Base, nSchema, #Class)

#define IMPLEMENT_DYNAMIC_AS(Class, Base, pszName)                                                                     \
    ORVEL_CLASS_RECORD(Class, Base, CRuntimeClass::kNoSchema, pszName, nullptr)

#define IMPLEMENT_SERIAL_AS(Class, Base, nSchema, pszName)                                                             \
    ORVEL_CLASS_RECORD(Class, Base, nSchema, pszName, &Class::CreateObject)                                            \
    CObject* Class::CreateObject()                                                                                     \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    static const ClassRegistration ORVEL_NUMBERED(s_classRegistration, __COUNTER__)(Class::GetThisClass());

#define ORVEL_CLASS_RECORD(Class, Base, nSchema, pszName, pfnCreate)                                                   \
    CRuntimeClass* Class::GetThisClass()                                                                               \
    {                                                                                                                  \
        static_assert(std::is_base_of_v<Base, Class>);                                                                 \
        static CRuntimeClass s_class{pszName, nSchema, pfnCreate, [] { return Base::GetThisClass(); }};                \
        return &s_class;                                                                                               \
    }                                                                                                                  \
    CRuntimeClass* Class::GetRuntimeClass() const                                                                      \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }

#define ORVEL_NUMBERED(name, number) ORVEL_PASTE(name, number)
#define ORVEL_PASTE(a, b) a##b
