#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// The capture tool's test scene: a grass tile on the ground, the tool's
// manager with one capture point "ENVMAP_RENDER_Plaza" above the origin
// (its render camera looking straight down into a 128 x 128 target, a debug
// camera, an inactive render sphere and a reflection probe), and the
// position reference "Harbour". The display sphere's template is
// "Envmap/EnvmapSphere", a plaza tile standing in for a sphere.
namespace envmaptest {

constexpr int TARGET_SIDE = 128;
inline const char* SCENE = "Capture";
inline const char* SPHERE_TEMPLATE = "Envmap/EnvmapSphere";

inline std::string SceneText() {
    return R"(<?xml version="1.0"?>
<scene>
  <object name="Ground">
    <component type="Transform"><field name="localScale">5 1 5</field></component>
    <component type="MeshFilter"><field name="mesh">Meshes/Ground/Ground_Grass</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="Envmap">
    <component type="Envmap_Manager">
      <field name="envmapRenderers">
        <item><field name="envmapRenderer">Envmap/ENVMAP_RENDER_Plaza</field><field name="size">500</field></item>
      </field>
      <field name="newEnvmapPositionReference">Harbour</field>
    </component>
    <object name="ENVMAP_RENDER_Plaza">
      <component type="Transform"><field name="localPosition">0 1 0</field></component>
      <component type="Envmap_Renderer">
        <field name="textureName">ENVMAP_Plaza</field>
        <field name="envmapSphereTemplate">Envmap/EnvmapSphere</field>
      </component>
      <object name="RenderCamera">
        <component type="Transform"><field name="localRotation">90 0 0</field></component>
        <component type="Camera"><field name="orthographic">true</field><field name="farClipPlane">10000</field>
          <field name="clearFlags">2</field><field name="backgroundColor">0.063 0.078 0.110 1</field>
          <field name="targetTexture">128 128</field></component>
      </object>
      <object name="DebugCamera">
        <component type="Transform"><field name="localRotation">90 0 0</field></component>
        <component type="Camera"><field name="orthographic">true</field><field name="farClipPlane">10000</field>
          <field name="depth">-1</field><field name="mainCamera">true</field></component>
      </object>
      <object name="RenderSphere" active="false">
        <component type="Transform"><field name="localScale">0.01 0.01 0.01</field></component>
        <component type="MeshFilter"><field name="mesh">Meshes/Ground/Ground_Road</field></component>
        <component type="MeshRenderer" />
      </object>
      <object name="Probe"><component type="ReflectionProbe" /></object>
    </object>
  </object>
  <object name="Harbour">
    <component type="Transform"><field name="localPosition">-40 0 5</field><field name="localRotation">0 30 0</field></component>
  </object>
</scene>
)";
}

inline std::string SphereTemplateText() {
    return R"(<?xml version="1.0"?>
<template>
  <object name="EnvmapSphere">
    <component type="Transform"><field name="localRotation">0 90 0</field><field name="localScale">2 2 2</field></component>
    <component type="MeshFilter"><field name="mesh">Meshes/Ground/Ground_Plaza</field></component>
    <component type="MeshRenderer" />
  </object>
</template>
)";
}

// Writes the scene, the template and the ground meshes they use under an assets folder.
inline void WriteCaptureAssets(const std::filesystem::path& assets, const std::filesystem::path& sourceDir) {
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "Envmap");
    std::ofstream(assets / "scenes" / (std::string(SCENE) + ".scene")) << SceneText();
    std::ofstream(assets / (std::string(SPHERE_TEMPLATE) + ".template")) << SphereTemplateText();
    std::filesystem::create_directories(assets / "Meshes");
    std::filesystem::copy(sourceDir / "assets" / "Meshes" / "Ground", assets / "Meshes" / "Ground",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

}  // namespace envmaptest
