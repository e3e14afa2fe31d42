/*
 * Builds the city's meshes in code, from boxes, quads, triangles and roofs in palette colours, and
 * lists them with their resource paths. CityModels runs tables of sizes through House and
 * Apartment, then adds the ground pieces and the landmarks. House and Apartment make their parts
 * in separate builders and join them with Combine; the other models are drawn into a single
 * builder. Buildings stand on y = 0 around the origin with their front towards +z, and their
 * heights are written out as a stack, so changing one part's height means moving the parts that
 * rest on it.
 */
#include "app/citygen/CityModels.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "app/citygen/CityPalette.h"
#include "app/citygen/LowPolyBuilder.h"

namespace citygen {

namespace {

using namespace palette;

// Gives both the height of an apartment block and the spacing of its window rows, so the two stay
// in step when it changes.
constexpr float FLOOR_HEIGHT = 3.0f;

// The roof's height comes on top of the walls': 4 and 3 put the ridge at 7. Width and depth are
// those of the walls; House adds the roof's overhang itself.
struct HouseShape {
    float width, depth, wallHeight, roofHeight;
    glm::vec4 wall, roof;
    bool pyramid;
};

// Holds no height, because Apartment derives it from the number of floors.
struct ApartmentShape {
    float width, depth;
    int floors;
    glm::vec4 wall;
};

// Moves the mesh into shared, read-only ownership, the form in which Combine's parts hold it.
std::shared_ptr<const eng::Mesh> Share(eng::Mesh mesh) { return std::make_shared<const eng::Mesh>(std::move(mesh)); }

// Parts built at the origin and put together with the engine's mesh
// combine, as the sets are in the game: one mesh per building.
eng::Mesh Combine(const std::string& name, const std::vector<eng::CombineInstance>& parts) {
    eng::Mesh combined(name);
    (void)combined.CombineMeshes(parts, true, true);
    return combined;
}

eng::Mesh House(const std::string& name, const HouseShape& s) {
    LowPolyBuilder body;
    body.Box({0, 0, 0}, {s.width, s.wallHeight, s.depth}, s.wall);
    // The comparison is strict: walls of 7 get two window rows 3.5 apart, while walls of exactly 6
    // still get one.
    const int floors = s.wallHeight > 6.0f ? 2 : 1;
    body.Windows({0, 0, 0}, {s.width, s.wallHeight, s.depth}, floors, 2, 1.2f, s.wallHeight / floors, HARBOUR);
    // The door stands 0.06 off the front wall so that the two do not share a plane. It is 1.4 wide
    // and fits between the two front windows, which on a house 8 wide end 1 to either side of the
    // middle.
    body.Quad({-0.7f, 0.0f, s.depth * 0.5f + 0.06f}, {0.7f, 0.0f, s.depth * 0.5f + 0.06f},
              {0.7f, 2.2f, s.depth * 0.5f + 0.06f}, {-0.7f, 2.2f, s.depth * 0.5f + 0.06f}, LAGOON);
    LowPolyBuilder roof;
    if (s.pyramid) {
        // PyramidRoof takes no eaves, so the size is widened by 0.8, which gives the same 0.4
        // overhang on each side as the gable roof.
        roof.PyramidRoof({0, s.wallHeight, 0}, {s.width + 0.8f, s.roofHeight, s.depth + 0.8f}, s.roof);
    } else {
        roof.GableRoof({0, s.wallHeight, 0}, {s.width, s.roofHeight, s.depth}, 0.4f, s.roof, s.wall);
    }
    LowPolyBuilder chimney;
    chimney.Box({0, 0, 0}, {0.8f, 2.0f, 0.8f}, TERRACOTTA);
    // The chimney starts below the roof's surface so that no gap shows under it. For walls of 4, a
    // roof of 3 and a depth of 7 its base is at 5.2, while the slope there is at about 5.9.
    return Combine(
        name,
        {{Share(body.Build("Body")), 0, glm::mat4(1.0f)},
         {Share(roof.Build("Roof")), 0, glm::mat4(1.0f)},
         {Share(chimney.Build("Chimney")), 0,
          glm::translate(glm::mat4(1.0f), {s.width * 0.25f, s.wallHeight + s.roofHeight * 0.4f, s.depth * 0.2f})}});
}

eng::Mesh Apartment(const std::string& name, const ApartmentShape& s) {
    // Five floors give 15. The windows of each floor start 1 above its level, so the top row
    // starts at 13 and ends at 14.35, below the roof slab.
    const float height = s.floors * FLOOR_HEIGHT;
    LowPolyBuilder body;
    body.Box({0, 0, 0}, {s.width, height, s.depth}, s.wall);
    body.Windows({0, 0, 0}, {s.width, height, s.depth}, s.floors, 3, 1.0f, FLOOR_HEIGHT, HARBOUR);
    body.Box({0, height, 0}, {s.width + 0.4f, 0.6f, s.depth + 0.4f}, SAND);  // the roof's edge
    // Its centre lies half its own depth in front of the wall, so its back edge just meets the
    // wall.
    body.Box({0, 0, s.depth * 0.5f + 0.6f}, {3.0f, 0.3f, 1.2f}, LAGOON);  // awning base
    LowPolyBuilder plant;
    plant.Box({0, 0, 0}, {s.width * 0.35f, 2.0f, s.depth * 0.35f}, TRACK);
    // The plant is raised by the roof slab's 0.6 to rest on top of it, and set off centre towards
    // the back.
    return Combine(name, {{Share(body.Build("Body")), 0, glm::mat4(1.0f)},
                          {Share(plant.Build("RoofPlant")), 0,
                           glm::translate(glm::mat4(1.0f), {-s.width * 0.2f, height + 0.6f, -s.depth * 0.15f})}});
}

// The tile's top lies at y = 0, the level the buildings stand on. With `road` set, the base is
// MIST whatever `surface` says.
eng::Mesh GroundTile(const std::string& name, glm::vec4 surface, bool road, bool plaza) {
    constexpr float size = 20.0f;
    LowPolyBuilder tile;
    tile.Box({0, -0.2f, 0}, {size, 0.2f, size}, road ? MIST : surface);
    if (road) {
        // Layers share their bottom but not their top: the road ends at 0.02 and its markings at
        // 0.04, so no two visible surfaces lie in one plane.
        tile.Box({0, -0.2f, 0}, {size, 0.22f, size * 0.6f}, ASPHALT);
        // The dashes sit at -7.5, -2.5, 2.5 and 7.5. That leaves half a step at each end, so the
        // rhythm of 5 carries on across tiles laid end to end along x.
        for (int i = 0; i < 4; ++i) tile.Box({-7.5f + i * 5.0f, -0.2f, 0}, {2.0f, 0.24f, 0.3f}, FOAM);
    }
    if (plaza) {
        tile.Box({0, 0, 0}, {6.0f, 0.6f, 6.0f}, SAND);
        // Lies on the block below and is 0.7 narrower on each side, which leaves a rim. The pillar
        // that follows starts at the ground and passes through both.
        tile.Box({0, 0.6f, 0}, {4.6f, 0.1f, 4.6f}, LAGOON);
        tile.Box({0, 0, 0}, {0.8f, 2.4f, 0.8f}, SAND);
    }
    return tile.Build(name);
}

// The land around a diorama's tiles, a little below them. It is cut into
// tile-sized cells: the fog is worked out at the corners of each face, so one
// face as wide as the land would look fogged even right under the camera.
eng::Mesh GroundLand(const std::string& name) {
    constexpr float cell = 20.0f;
    // Keep this even: the halving below is an integer division, and an odd count would shift the
    // land off centre. With 24 cells of 20 it spans -240 to 240.
    constexpr int cells = 24;  // out to the fog's end, so its edge is never seen
    constexpr float top = -0.05f;
    LowPolyBuilder land;
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            const float x0 = (x - cells / 2) * cell, z0 = (z - cells / 2) * cell;
            const float x1 = x0 + cell, z1 = z0 + cell;
            // The corners run in the order that makes the face point up.
            land.Quad({x0, top, z1}, {x1, top, z1}, {x1, top, z0}, {x0, top, z0}, GRASS);
        }
    }
    return land.Build(name);
}

eng::Mesh ClockTower(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {8, 3, 8}, MIST);
    b.Box({0, 3, 0}, {6, 22, 6}, SAND);
    // Rows start at 5, 9, 13, 17 and 21; the last ends at 22.8, below the head of the tower at 25.
    b.Windows({0, 3, 0}, {6, 22, 6}, 5, 1, 2.0f, 4.0f, HARBOUR);
    b.Box({0, 25, 0}, {7, 4, 7}, OCHRE);
    // The clock face is on the front only, 0.06 ahead of the head's wall at 3.5.
    b.Quad({-1.5f, 25.5f, 3.56f}, {1.5f, 25.5f, 3.56f}, {1.5f, 28.5f, 3.56f}, {-1.5f, 28.5f, 3.56f}, SUN);
    b.PyramidRoof({0, 29, 0}, {7.6f, 7, 7.6f}, LAGOON);
    return b.Build(name);
}

eng::Mesh Museum(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {26, 1.2f, 16}, MIST);
    // The hall is set back by 1.5, so its front is at z = 4 and leaves room for the row of columns
    // at 5.5. Hall and columns both end at 10.2, where the slab above rests on them.
    b.Box({0, 1.2f, -1.5f}, {22, 9, 11}, SAND);
    for (int i = 0; i < 6; ++i) b.Box({-10.0f + i * 4.0f, 1.2f, 5.5f}, {1.2f, 9, 1.2f}, FOAM);
    b.Box({0, 10.2f, 0}, {24, 1.0f, 14}, OCHRE);
    b.GableRoof({0, 11.2f, 0}, {24, 4, 14}, 0.3f, TERRACOTTA, SAND);
    b.Quad({-1.5f, 1.2f, 4.06f}, {1.5f, 1.2f, 4.06f}, {1.5f, 6.2f, 4.06f}, {-1.5f, 6.2f, 4.06f}, LAGOON);
    return b.Build(name);
}

eng::Mesh Lighthouse(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {9, 2, 9}, MIST);
    // Six stacked blocks of 4 take the tower from 2 to 26, where the gallery begins. Each is 0.3
    // narrower than the one below, from 5.0 down to 3.5, and the colours alternate.
    for (int i = 0; i < 6; ++i)
        b.Box({0, 2.0f + i * 4.0f, 0}, {5.0f - i * 0.3f, 4, 5.0f - i * 0.3f}, i % 2 ? CORAL : SAND);
    b.Box({0, 26, 0}, {4.6f, 0.6f, 4.6f}, HARBOUR);
    b.Box({0, 26.6f, 0}, {2.6f, 2.8f, 2.6f}, SUN);
    b.PyramidRoof({0, 29.4f, 0}, {3.6f, 2.6f, 3.6f}, CORAL);
    return b.Build(name);
}

// The reward buildings of the dioramas that are not one of the three big
// landmarks: each its own model, so that its material carries the build-up
// parameter (the background sets the pool hands out must not).
eng::Mesh CoveredMarket(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {20, 0.6f, 12}, MIST);
    b.Box({0, 0.6f, 0}, {18, 5, 10}, OCHRE);
    b.Windows({0, 0.6f, 0}, {18, 5, 10}, 1, 4, 1.4f, 3.0f, HARBOUR);
    // The awnings use the centres of the four front windows, -6.75 to 6.75 in steps of 4.5, and
    // reach 0.2 into the wall. Changing the hall's width or window count moves the windows but not
    // these.
    for (int i = 0; i < 4; ++i) b.Box({-6.75f + i * 4.5f, 2.6f, 5.6f}, {3.6f, 0.3f, 1.6f}, i % 2 ? SUN : LAGOON);
    b.GableRoof({0, 5.6f, 0}, {18, 4, 10}, 0.6f, TERRACOTTA, OCHRE);
    return b.Build(name);
}

eng::Mesh WineBar(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {9, 6.5f, 8}, ROSE);
    b.Windows({0, 0, 0}, {9, 6.5f, 8}, 2, 2, 1.2f, 3.2f, HARBOUR);
    b.Box({0, 0, 4.6f}, {6, 0.3f, 1.6f}, LAGOON);  // the terrace's awning base
    // At 4.06 the sign is 0.01 ahead of the windows at 4.05, whose upper pair it partly covers.
    b.Quad({-2.0f, 4.6f, 4.06f}, {2.0f, 4.6f, 4.06f}, {2.0f, 5.8f, 4.06f}, {-2.0f, 5.8f, 4.06f}, SUN);
    b.GableRoof({0, 6.5f, 0}, {9, 3, 8}, 0.4f, TERRACOTTA, ROSE);
    return b.Build(name);
}

eng::Mesh CruiseTerminal(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {22, 0.8f, 12}, MIST);
    b.Box({0, 0.8f, 0}, {18, 4, 9}, SAND);
    b.Windows({0, 0.8f, 0}, {18, 4, 9}, 1, 5, 1.2f, 2.6f, HARBOUR);
    // The tower and the dark roof slab both stand on the hall's roof at 4.8, side by side: the
    // slab ends at x = 2 and the tower starts at 3.
    b.Box({5, 4.8f, 0}, {4, 9, 4}, LAGOON);
    b.Box({5, 13.8f, 0}, {5, 0.6f, 5}, SUN);
    b.Box({-3, 4.8f, 0}, {10, 0.5f, 8}, HARBOUR);
    return b.Build(name);
}

eng::Mesh BeachPavilion(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {14, 0.5f, 14}, SAND);
    // Four posts at the corners of a square carry the roof from 0.5 to 5.5. The kiosk in the
    // middle ends at 3.5, which leaves the space under the roof open.
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z) b.Box({-5.0f + x * 10.0f, 0.5f, -5.0f + z * 10.0f}, {0.8f, 5, 0.8f}, FOAM);
    b.Box({0, 0.5f, 0}, {6, 3, 6}, OCHRE);
    b.PyramidRoof({0, 5.5f, 0}, {13, 4, 13}, CORAL);
    return b.Build(name);
}

eng::Mesh SailingSchool(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {12, 6, 9}, SAND);
    b.Windows({0, 0, 0}, {12, 6, 9}, 2, 3, 1.0f, 3.0f, HARBOUR);
    b.GableRoof({0, 6, 0}, {12, 3, 9}, 0.4f, LAGOON, SAND);
    b.Box({8.5f, 0, 0}, {0.5f, 16, 0.5f}, FOAM);  // the mast
    // A triangle faces one way only, so the sail is made twice with opposite corner orders, one
    // normal towards +z and one towards -z.
    b.Triangle({8.8f, 4.0f, 0.0f}, {13.5f, 4.0f, 0.0f}, {8.8f, 15.0f, 0.0f}, SUN);
    b.Triangle({13.5f, 4.0f, 0.0f}, {8.8f, 4.0f, 0.0f}, {8.8f, 15.0f, 0.0f}, SUN);
    return b.Build(name);
}

eng::Mesh HikersLodge(const std::string& name) {
    LowPolyBuilder b;
    b.Box({0, 0, 0}, {12, 1, 10}, MIST);
    b.Box({0, 1, 0}, {10, 5, 8}, OCHRE);
    b.Windows({0, 1, 0}, {10, 5, 8}, 1, 2, 1.4f, 3.0f, HARBOUR);
    b.PyramidRoof({0, 6, 0}, {11, 5, 9}, TRACK);
    b.Box({3, 8, 1}, {1, 3, 1}, TERRACOTTA);  // the chimney
    return b.Build(name);
}

}  // namespace

// The order of the calls below is the order of the result. Sets get a template and no build-up,
// landmarks the reverse, and ground pieces neither.
std::vector<CityModel> CityModels() {
    const std::string sets = "CityGeneration/CombinedPrefabs/";
    std::vector<CityModel> models;
    auto add = [&](std::string path, eng::Mesh mesh, bool withTemplate, bool buildsUp) {
        models.push_back({std::move(path), std::move(mesh), withTemplate, buildsUp});
    };
    const HouseShape houseA[] = {{8, 7, 4.0f, 3.0f, SAND, CORAL, false},
                                 {8, 8, 4.5f, 3.0f, OCHRE, TERRACOTTA, false},
                                 {9, 7, 4.0f, 3.5f, ROSE, CORAL, false}};
    const HouseShape houseB[] = {{8, 8, 7.0f, 3.0f, SAND, TERRACOTTA, false},
                                 {9, 8, 7.5f, 3.0f, OCHRE, CORAL, false},
                                 {8, 9, 7.0f, 3.5f, ROSE, TRACK, false}};
    const HouseShape houseC[] = {{8, 8, 5.0f, 3.5f, OCHRE, TRACK, true},
                                 {9, 9, 5.5f, 4.0f, SAND, CORAL, true},
                                 {8, 8, 6.0f, 3.0f, ROSE, TERRACOTTA, true}};
    const ApartmentShape apartmentA[] = {{12, 10, 5, OCHRE}, {12, 12, 6, SAND}, {14, 10, 7, ROSE}, {12, 10, 8, SAND}};
    const ApartmentShape apartmentB[] = {{12, 12, 9, SAND}, {12, 12, 10, OCHRE}, {14, 12, 11, MIST}};
    const ApartmentShape apartmentC[] = {
        {10, 10, 12, SAND}, {10, 10, 13, MIST}, {12, 10, 14, OCHRE}, {10, 10, 15, ROSE}};
    // Taking the table by reference to its array type lets one lambda serve tables of any length.
    // Names count from 1, so inserting a row renames the variants after it, and with them their
    // paths.
    auto houses = [&](const char* type, const auto& shapes) {
        int n = 1;
        for (const HouseShape& shape : shapes) {
            const std::string name = std::string("Set_") + type + std::to_string(n++);
            add(sets + name, House(name, shape), true, false);
        }
    };
    auto apartments = [&](const char* type, const auto& shapes) {
        int n = 1;
        for (const ApartmentShape& shape : shapes) {
            const std::string name = std::string("Set_") + type + std::to_string(n++);
            add(sets + name, Apartment(name, shape), true, false);
        }
    };
    houses("HouseA", houseA);
    houses("HouseB", houseB);
    houses("HouseC", houseC);
    apartments("ApartmentA", apartmentA);
    apartments("ApartmentB", apartmentB);
    apartments("ApartmentC", apartmentC);

    add("Meshes/Ground/Ground_Grass", GroundTile("Ground_Grass", GRASS, false, false), false, false);
    add("Meshes/Ground/Ground_Road", GroundTile("Ground_Road", GRASS, true, false), false, false);
    add("Meshes/Ground/Ground_Plaza", GroundTile("Ground_Plaza", MIST, false, true), false, false);
    add("Meshes/Ground/Ground_Land", GroundLand("Ground_Land"), false, false);

    add("Meshes/Landmarks/Landmark_ClockTower", ClockTower("Landmark_ClockTower"), false, true);
    add("Meshes/Landmarks/Landmark_Museum", Museum("Landmark_Museum"), false, true);
    add("Meshes/Landmarks/Landmark_Lighthouse", Lighthouse("Landmark_Lighthouse"), false, true);
    add("Meshes/Landmarks/Landmark_CoveredMarket", CoveredMarket("Landmark_CoveredMarket"), false, true);
    add("Meshes/Landmarks/Landmark_WineBar", WineBar("Landmark_WineBar"), false, true);
    add("Meshes/Landmarks/Landmark_CruiseTerminal", CruiseTerminal("Landmark_CruiseTerminal"), false, true);
    add("Meshes/Landmarks/Landmark_BeachPavilion", BeachPavilion("Landmark_BeachPavilion"), false, true);
    add("Meshes/Landmarks/Landmark_SailingSchool", SailingSchool("Landmark_SailingSchool"), false, true);
    add("Meshes/Landmarks/Landmark_HikersLodge", HikersLodge("Landmark_HikersLodge"), false, true);
    return models;
}

}  // namespace citygen
