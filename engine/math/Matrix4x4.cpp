/*
 * Builds, combines, inverts and takes apart matrices that act on column vectors: the first three
 * columns hold the scaled axes and the fourth the translation. TRS writes that layout directly,
 * while LossyScale and Rotation read it back from the column lengths and directions. Determinant
 * and Inverse share one set of 2x2 minors, so the inverse gets its determinant at little extra
 * cost.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

void Matrix4x4::SetColumn(int c, Vector4 v) {
    for (int r = 0; r < 4; ++r) (*this)(r, c) = v[r];
}

void Matrix4x4::SetRow(int r, Vector4 v) {
    for (int c = 0; c < 4; ++c) (*this)(r, c) = v[c];
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 result = Identity();
    result.SetColumn(3, {t.x, t.y, t.z, 1.0f});
    return result;
}

// Each column is where the rotation sends one unit axis, which is all a rotation matrix holds.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    return {Vector4(q * Vector3::Right()),
            Vector4(q * Vector3::Up()),
            Vector4(q * Vector3::Forward()),
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    return {{s.x, 0.0f, 0.0f, 0.0f}, {0.0f, s.y, 0.0f, 0.0f}, {0.0f, 0.0f, s.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
}

// Equals Translate * Rotate * Scale without the two products: a point is scaled first, then
// rotated, then moved. Scaling a rotated axis as a whole column is what puts the scale before the
// rotation.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {Vector4(rotation * Vector3::Right() * scale.x),
            Vector4(rotation * Vector3::Up() * scale.y),
            Vector4(rotation * Vector3::Forward() * scale.z),
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result(c, r) = (*this)(r, c);
    return result;
}

namespace {

// The cofactor expansion shared by the determinant and the inverse: the 2x2 minors of the top two and
// the bottom two rows.
struct Minors {
    // Both arrays take their column pairs in the order 01, 02, 03, 12, 13, 23; s comes from rows 0
    // and 1, c from rows 2 and 3. The formulas below depend on this order.
    float s[6];
    float c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
    Minors n{};
    n.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    n.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    n.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    n.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    n.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    n.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    n.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    n.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    n.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    n.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    n.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    n.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return n;
}

// Pairs each top minor with the bottom minor of the two remaining columns, hence s[i] with c[5 -
// i]. A scale of (2, 4, 5) has s[0] = 8 and c[5] = 5 and the other products 0, so the result is
// 40.
float DeterminantOf(const Minors& n) {
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] + n.s[5] * n.c[0];
}

} // namespace

float Matrix4x4::Determinant() const { return DeterminantOf(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    const Minors n = ComputeMinors(a);
    const float det = DeterminantOf(n);
    // A singular matrix, or one whose determinant overflowed or is NaN, yields Zero() instead of
    // an error, so callers that need a real inverse must check for it. The test is for exactly 0;
    // a nearly singular matrix is still inverted.
    if (det == 0.0f || !std::isfinite(det)) return Zero();
    const float k = 1.0f / det;
    const float* s = n.s;
    const float* c = n.c;
    Matrix4x4 b;
    // The entries are the transposed cofactors divided by the determinant. Columns 0 and 1 of the
    // result use the bottom minors, columns 2 and 3 the top ones. For the scale (2, 4, 5) this
    // entry is 4 * 5 / 40 = 0.5.
    b(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    b(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    b(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    b(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    b(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    b(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    b(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    b(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    b(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    b(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    b(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    b(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    b(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    b(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    b(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    b(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return b;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // Divides by w for projective matrices; with w = 2 the result is halved. A w of 0 leaves the
    // coordinates undivided rather than dividing by zero.
    const float w = r.w == 0.0f ? 1.0f : 1.0f / r.w;
    return {r.x * w, r.y * w, r.z * w};
}

// Lengths carry no sign, so a scale of -2 on an axis reads back as 2.
Vector3 Matrix4x4::LossyScale() const {
    return {static_cast<Vector3>(GetColumn(0)).Magnitude(), static_cast<Vector3>(GetColumn(1)).Magnitude(),
            static_cast<Vector3>(GetColumn(2)).Magnitude()};
}

// Normalising the axes strips the scale before the basis becomes a quaternion.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::FromBasis(static_cast<Vector3>(GetColumn(0)).Normalized(),
                                 static_cast<Vector3>(GetColumn(1)).Normalized(),
                                 static_cast<Vector3>(GetColumn(2)).Normalized());
}

// The product applies b first and then a to a column vector, so the order of the operands matters.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
            result(r, c) = sum;
        }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

} // namespace engine
