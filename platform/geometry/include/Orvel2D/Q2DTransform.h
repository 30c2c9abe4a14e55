#pragma once

#include <Orvel2D/Q2DMatrix3x3.h>

#include <concepts>
#include <memory>

class Q2DLtGeneral;

/// A mapping from one plane to another, such as from a document to the device.
class ORVEL2D_API Q2DLtBase
{
public:
    virtual ~Q2DLtBase();

    virtual Q2DDblPoint ApplyTo(const Q2DDblPoint& pt) const = 0;

    /// The way back; empty when there is none.
    virtual Q2DLtGeneral GetInverse() const = 0;
};

/// A copy of a transform of any class, to be passed as a value. An empty one leaves points where they are.
class ORVEL2D_API Q2DLtGeneral final : public Q2DLtBase
{
public:
    Q2DLtGeneral() = default;

    template <std::derived_from<Q2DLtBase> Transform>
    Q2DLtGeneral(const Transform& transform) : m_pTransform(std::make_shared<Transform>(transform))
    {
    }

    bool IsEmpty() const { return !m_pTransform; }

    Q2DDblPoint ApplyTo(const Q2DDblPoint& pt) const override;
    Q2DLtGeneral GetInverse() const override;

private:
    std::shared_ptr<const Q2DLtBase> m_pTransform;
};

/// The transform that a matrix describes; at first the identity. A view that zooms and then scrolls is
///
///     Q2DLtPlanar toDevice(Q2DMatrix3x3::Scaling(dZoom, dZoom) * Q2DMatrix3x3::Translation(-dLeft, -dTop));
class ORVEL2D_API Q2DLtPlanar : public Q2DLtBase
{
public:
    Q2DLtPlanar() = default;
    explicit Q2DLtPlanar(const Q2DMatrix3x3& matrix) : m_matrix(matrix) {}
    Q2DLtPlanar& operator=(const Q2DMatrix3x3& matrix);

    const Q2DMatrix3x3& GetMatrix() const { return m_matrix; }

    Q2DDblPoint ApplyTo(const Q2DDblPoint& pt) const override;
    Q2DLtGeneral GetInverse() const override;

private:
    Q2DMatrix3x3 m_matrix;
};
