#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace eng {

// A path of points followed in order along straight segments. Positions are
// found by the distance travelled from the first point, so a tween moving
// along it keeps an even speed whatever the segment lengths.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<glm::vec3> points);

    const std::vector<glm::vec3>& Points() const { return points; }
    // The sum of the segment lengths; 0 for fewer than two points.
    float Length() const { return cumulative.empty() ? 0.0f : cumulative.back(); }

    // The point at `distance` from the start, clamped to the path's ends. An
    // empty path answers the origin.
    glm::vec3 PointAtDistance(float distance) const;
    // The point at `fraction` (0 start, 1 end) of the length.
    glm::vec3 PointAtFraction(float fraction) const { return PointAtDistance(fraction * Length()); }

private:
    std::vector<glm::vec3> points;
    // cumulative[i]: the distance from points[0] to points[i].
    std::vector<float> cumulative;
};

// The length of the path through `points`, in order.
float PathLength(const std::vector<glm::vec3>& points);

}  // namespace eng
