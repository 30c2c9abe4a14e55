#pragma once

/// The space kept free inside each side of a rectangle.
template <class T>
struct KTPaddingT
{
    T left{};
    T top{};
    T right{};
    T bottom{};

    bool operator==(const KTPaddingT&) const = default;
};
