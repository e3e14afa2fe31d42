#include "engine/anim/Path.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace eng {

Path::Path(std::vector<glm::vec3> pathPoints) : points(std::move(pathPoints)) {
    cumulative.reserve(points.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += glm::distance(points[i - 1], points[i]);
        cumulative.push_back(total);
    }
}

glm::vec3 Path::PointAtDistance(float distance) const {
    if (points.empty()) return glm::vec3(0.0f);
    if (points.size() == 1 || distance <= 0.0f) return points.front();
    if (distance >= Length()) return points.back();
    // The first point whose distance from the start reaches `distance` ends
    // the segment that holds it.
    const auto end = std::lower_bound(cumulative.begin(), cumulative.end(), distance);
    const std::size_t i = static_cast<std::size_t>(end - cumulative.begin());
    const float segment = cumulative[i] - cumulative[i - 1];
    // NOTE: two equal points in a row make a segment of length 0; the search
    // never stops inside one, but guard the division all the same.
    if (segment <= 0.0f) return points[i];
    const float along = (distance - cumulative[i - 1]) / segment;
    return points[i - 1] + (points[i] - points[i - 1]) * along;
}

float PathLength(const std::vector<glm::vec3>& points) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

}  // namespace eng
