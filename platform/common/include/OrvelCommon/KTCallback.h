#pragma once

/// An object to call with one argument. Whoever is handed one deletes it through this base.
template <class Arg>
class KTCallback1
{
public:
    virtual ~KTCallback1() = default;

    virtual void operator()(Arg arg) = 0;
};
