/*
 * Tests the 2D maths helpers: Transform2D composition, inversion and queries; Rect containment,
 * overlap and distance; segment, circle and triangle tests; and angle wrapping and stepping,
 * including finite angles too large to reduce turn by turn. Transform2D's six values run row by
 * row, a b tx then c d ty, so a point maps to (a·x + b·y + tx, c·x + d·y + ty).
 */
#include "engine/maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr float pi = std::numbers::pi_v<float>;

void expectNear(const Transform2D& got, const Transform2D& want) {
    const float g[] = {got.a, got.b, got.tx, got.c, got.d, got.ty};
    const float w[] = {want.a, want.b, want.tx, want.c, want.d, want.ty};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(g[i], w[i], 1e-5f) << "element " << i;
}
}  // namespace

TEST(Transform2D, ZeroRotationKeepsEveryBit) {
    const Transform2D t{0.1f, 0.2f, 3.0f, -0.7f, 1.3f, 5.0f};
    // Rotating by 0 must give back identical bits, not values merely near them.
    EXPECT_EQ(t.rotated(0.0f), t);
    Transform2D u = t;
    EXPECT_EQ(u.rotate(0.0f).preRotate(0.0f), t);
    EXPECT_EQ(Transform2D::fromTranslationRotationScale(1, 2, 0.0f, 3, 4), Transform2D::fromTranslationScale(1, 2, 3, 4));
}

TEST(Transform2D, InvertScaleAndTranslate) {
    Transform2D t{2, 0, 10, 0, 4, 20};
    // x' = 2x + 10 inverts to x = 0.5x' − 5, and y' = 4y + 20 to y = 0.25y' − 5.
    EXPECT_EQ(t.invert(), (Transform2D{0.5f, 0, -5, 0, 0.25f, -5}));
}

TEST(Transform2D, LocalOperationsApplyFirstAndParentOperationsLast) {
    const Vec2 p{3, 4};
    const Transform2D base = Transform2D::fromTranslationRotationScale(5, -2, 0.6f, 2, 3);
    const Transform2D steps[] = {Transform2D::fromTranslation(7, -1), Transform2D::fromScale(2, 0.5f),
                                 Transform2D::fromRotation(1.1f), Transform2D::fromShear(0.3f, -0.4f)};
    // The past-tense forms apply their step before base, as multiply(base, step), and the pre
    // forms apply it after, as multiply(step, base); the loop checks both and that points follow
    // step then base.
    const Transform2D locals[] = {base.translated(7, -1), base.scaled(2, 0.5f), base.rotated(1.1f), base.sheared(0.3f, -0.4f)};
    Transform2D parents[] = {base, base, base, base};
    parents[0].preTranslate(7, -1);
    parents[1].preScale(2, 0.5f);
    parents[2].preRotate(1.1f);
    parents[3].preShear(0.3f, -0.4f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectNear(locals[i], Transform2D::multiply(base, steps[i]));
        expectNear(parents[i], Transform2D::multiply(steps[i], base));
        const Vec2 viaLocal = base.transformPoint(steps[i].transformPoint(p));
        EXPECT_NEAR(locals[i].transformPoint(p).x, viaLocal.x, 1e-4f);
        EXPECT_NEAR(locals[i].transformPoint(p).y, viaLocal.y, 1e-4f);
    }
    Transform2D m = base;
    expectNear(m.postMultiply(base.scaled(2)).preMultiply(Transform2D::fromScale(3, 3)),
               Transform2D::multiply(Transform2D::fromScale(3, 3), Transform2D::multiply(base, base.scaled(2))));
    Transform2D inverse = base;
    expectNear(Transform2D::multiply(base, inverse.invert()), Transform2D::identity());
}

TEST(Transform2D, Queries) {
    const Transform2D t{1, 0, 4, 0, 1, -2};
    EXPECT_TRUE(t.hasIdentityLinearPart());
    EXPECT_FALSE(t.isIdentity());
    EXPECT_TRUE(Transform2D::identity().isIdentity());
    EXPECT_EQ(Transform2D::fromScale(2, 3).determinant(), 6.0f);
    // Each row's sum includes its translation: 1 + 0 + 4 = 5 and 0 + 1 − 2 = −1.
    EXPECT_EQ(t.rowSums(), (Vec2{5, -1}));
    EXPECT_EQ(t.scaled(2).translation(), (Vec2{4, -2}));
    EXPECT_EQ(t.scaled(2, 3).diagonalScale(), (Vec2{2, 3}));
    EXPECT_EQ(Transform2D{}.preScale(2).preTranslated(Vec2{1, 1}), (Transform2D{2, 0, 1, 0, 2, 1}));
}

TEST(Rect, HalfOpenContainmentAndOverlap) {
    // Rect is x, y, width, height and half-open: this one covers x in [10, 40) and y in [20, 60).
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_FALSE(r.contains({40, 20}));
    EXPECT_FALSE(r.contains({10, 60}));
    EXPECT_FALSE(r.overlaps({40, 20, 5, 5}));
    EXPECT_TRUE(r.overlaps({39, 59, 5, 5}));
    // Centres 9 apart with half-widths summing to 10 overlap; at 10 apart they only touch, which
    // does not count.
    EXPECT_TRUE(centredRectsOverlap({0, 0, 10, 10}, {9, 0, 10, 10}));
    EXPECT_FALSE(centredRectsOverlap({0, 0, 10, 10}, {10, 0, 10, 10}));
}

TEST(Rect, DistanceTo) {
    const Rect r{0, 0, 10, 10};
    EXPECT_EQ(r.distanceTo({5, 5}), 0.0f);
    EXPECT_EQ(r.distanceTo({-3, 5}), 3.0f);
    EXPECT_EQ(r.distanceTo({14, 5}), 4.0f);
    EXPECT_EQ(r.distanceTo({5, -2}), 2.0f);
    EXPECT_EQ(r.distanceTo({13, 14}), 5.0f);
}

TEST(Rect, SegmentAndCircle) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.intersectsSegment({{-5, 5}, {5, 5}}));
    EXPECT_FALSE(r.intersectsSegment({{2, 2}, {8, 8}}));  // wholly inside: no edge met
    EXPECT_FALSE(r.intersectsSegment({{-5, -1}, {-1, 20}}));
    EXPECT_TRUE(r.intersectsSegment({{10, -5}, {10, 5}}));
    EXPECT_TRUE(r.intersectsCircle({5, 12}, 3));
    EXPECT_FALSE(r.intersectsCircle({13, 13}, 4));   // off the corner by more than the radius
    EXPECT_TRUE(r.intersectsCircle({12, 12}, 3));    // corner within the radius
    // The corner (10, 10) is exactly 2√2 from (12, 12), and a circle that only reaches the corner
    // does not intersect.
    EXPECT_FALSE(r.intersectsCircle({12, 12}, 2.0f * std::sqrt(2.0f)));  // exactly at the radius
}

TEST(Geometry, ClosestPointOnSegment) {
    const Vec2 a{0, 0}, b{10, 0};
    EXPECT_EQ(closestPointOnSegment({-5, 3}, a, b), a);
    EXPECT_EQ(closestPointOnSegment({15, 3}, a, b), b);
    EXPECT_EQ(closestPointOnSegment({4, 3}, a, b), (Vec2{4, 0}));
    EXPECT_TRUE(std::isnan(closestPointOnSegment({1, 1}, a, a).x));
}

TEST(Geometry, SegmentIntersection) {
    const SegmentHit cross = segmentIntersection({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}});
    EXPECT_TRUE(cross.hit);
    EXPECT_EQ(cross.point, (Vec2{5, 5}));
    const SegmentHit touch = segmentIntersection({{0, 0}, {4, 0}}, {{4, 0}, {4, 6}});
    EXPECT_TRUE(touch.hit);
    EXPECT_EQ(touch.point, (Vec2{4, 0}));
    EXPECT_FALSE(segmentIntersection({{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}).hit);  // parallel
    EXPECT_FALSE(segmentIntersection({{0, 0}, {4, 0}}, {{5, -1}, {5, 1}}).hit);
}

TEST(Geometry, Triangles) {
    const Vec2 a{0, 0}, b{10, 0}, c{0, 10};
    EXPECT_EQ(triangleArea(a, b, c).area, 50.0f);
    EXPECT_FALSE(triangleArea(a, b, c).negative);
    // Swapping b and c flips the winding, which negative reports; the area itself is 10 × 10 ÷ 2 =
    // 50.
    EXPECT_TRUE(triangleArea(a, c, b).negative);
    EXPECT_TRUE(pointInTriangle({5, 0}, a, b, c));
    EXPECT_TRUE(pointInTriangle({2, 2}, a, c, b));
    // pointInTriangle accepts either winding and points on an edge, as (5, 0); (6, 6) fails as 6 +
    // 6 > 10.
    EXPECT_FALSE(pointInTriangle({6, 6}, a, b, c));

    struct Case { Segment s; int relation; };
    // The line from (−5, 5) to (5, −5) is x + y = 0, which meets the triangle only at a.
    const Case cases[] = {
        {{{20, 20}, {30, 30}}, 0},   // far away
        {{{1, 1}, {2, 2}}, 2},       // strictly inside
        {{{-5, 2}, {5, 2}}, 4},      // crossing
        {{{2, 0}, {8, 0}}, 1},       // along an edge
        {{{-5, 5}, {5, -5}}, 3},     // touching at a vertex only
    };
    for (const Case& k : cases) {
        EXPECT_EQ(segmentTriangleRelation(k.s, a, b, c), k.relation)
            << k.s.start.x << "," << k.s.start.y << " " << k.s.end.x << "," << k.s.end.y;
    }
}

TEST(Geometry, LinesCirclesAndBoxes) {
    EXPECT_EQ(projectOntoLine({3, 5}, {{0, 0}, {2, 0}}), (Vec2{3, 0}));  // beyond the end: not clamped
    // A radius of 3 at (5, 3) reaches y 0 exactly, which counts, while the circle at (13, 0) with
    // radius 2.9 stops at x 10.1, just short of the segment's end at 10.
    EXPECT_TRUE(segmentTouchesCircle({{0, 0}, {10, 0}}, {{5, 3}, 3}));
    EXPECT_FALSE(segmentTouchesCircle({{0, 0}, {10, 0}}, {{13, 0}, 2.9f}));
    EXPECT_EQ(boundingBox({}), (Rect{}));
    EXPECT_EQ(boundingBox({{3, 4}}), (Rect{3, 4, 0, 0}));
    EXPECT_EQ(boundingBox({{3, 4}, {-1, 9}, {2, 2}}), (Rect{-1, 2, 4, 7}));
}

TEST(Angles, Table) {
    // wrapAngle maps into [0, 2π), with infinity and NaN giving 0; 6.2831855 is 2π as a float, so
    // a tiny negative angle must not round up to it.
    EXPECT_NEAR(wrapAngle(-pi / 2), 3 * pi / 2, 1e-6f);
    EXPECT_EQ(wrapAngle(INFINITY), 0.0f);
    EXPECT_EQ(wrapAngle(NAN), 0.0f);
    EXPECT_GE(wrapAngle(-1e-9f), 0.0f);
    EXPECT_LT(wrapAngle(-1e-9f), 6.2831855f);

    EXPECT_EQ(angleSector(0.0f, 8), 0);
    // Each of 8 sectors spans π/4, so π/2 is sector 2; −π/2 wraps to 3π/2, sector 3 of 4.
    EXPECT_EQ(angleSector(pi / 2, 8), 2);
    EXPECT_EQ(angleSector(2 * pi - 0.01f, 8), 0);  // rounds up to n, which wraps to 0
    EXPECT_EQ(angleSector(-pi / 2, 4), 3);

    struct Step { float from, to, maxStep, turn; };
    // Each step turns the short way by at most maxStep: 0 to 0.25 arrives, and 3 to −3 goes
    // forward by 2π − 6 ≈ 0.283 rather than back by 6.
    const Step steps[] = {{0, 3, 0.5f, 0.5f}, {0, -3, 0.5f, -0.5f}, {0, 0.25f, 0.5f, 0.25f}, {3, -3, 1, 0.2831853f}};
    for (const Step& s : steps) EXPECT_NEAR(angleStepToward(s.from, s.to, s.maxStep), s.turn, 1e-6f) << s.from << " " << s.to;

    // angleDifference is a − b wrapped into [−π, π): 0.1 − (2π − 0.1) gives 0.2.
    EXPECT_NEAR(angleDifference(0.1f, 2 * pi - 0.1f), 0.2f, 1e-5f);
    EXPECT_NEAR(angleDifference(-0.1f, 0.1f), -0.2f, 1e-5f);
    EXPECT_NEAR(angleDifference(pi, 0.0f), -pi, 1e-5f);  // [-pi, pi): a half turn comes out as -pi
}

TEST(Angles, HugeFiniteAnglesEndAndComeOutTheShortWay) {
    // A float this large no longer moves by one turn, so stepping turn by turn never ends.
    struct Case { float from, to, maxStep, turn; };
    // A maxStep of 4 exceeds any short-way turn, at most π, so those steps land on the target's
    // direction; the step toward 3e9 is capped at 0.5, the short way being +1.73 as the
    // differences below show.
    const Case steps[] = {{0, 1e10f, 4, -0.5092307f}, {1e10f, 0, 4, 0.5092307f}, {0, 3e9f, 0.5f, 0.5f}, {-1e10f, 0, 4, -0.5092307f}};
    for (const Case& c : steps) EXPECT_NEAR(angleStepToward(c.from, c.to, c.maxStep), c.turn, 1e-4f) << c.from << " " << c.to;

    struct Difference { float a, b, difference; };
    const Difference differences[] = {{1e10f, 0, -0.5092307f}, {0, 3e9f, -1.7321864f}, {-1e10f, 0, 0.5092307f}};
    for (const Difference& d : differences) EXPECT_NEAR(angleDifference(d.a, d.b), d.difference, 1e-4f) << d.a << " " << d.b;
}
