#pragma once
// Assets by name from the content folder installed beside the program.
//
// Text assets are the files under CONTENT/resources/ with extension .txt, .xml, .json or .cfg,
// named by their relative path without the extension ("arena/config" for
// resources/arena/config.xml); when names clash .txt wins, then .xml, .json, .cfg. Everything
// else is declared in manifests, every file named *.assets.json below resources/, merged in path
// order:
//   {"textures": {"StartMenu": [1024, 1024],
//                 "SkyColors": {"size": [3, 1], "wrap": "clamp",
//                               "pixels": [[0, 0, 0.2, 1], [0.5, 0.7, 1, 1], [1, 0.5, 0.2, 1]]}},
//    "materials": {"StartMenu": {"shader": "Unlit/Transparent", "texture": "StartMenu",
//                                "color": [1, 1, 1, 1]},
//                  "CameraFade": {"properties": {"_TintColor": [0, 0, 0, 1], "_Alpha": 1,
//                                 "_texBase": "Wall", "_Detail": {"texture": "Noise",
//                                 "offset": [0, 0], "scale": [2, 2]}}}},
//    "clips": {"Click": 0.25}, "fonts": {"font1": 16}}
// A texture given its pixels (width x height colours, rows from the bottom) is readable. A
// material property's kind follows its form: a colour, a float, a texture by name (with an
// optional offset and scale). Names are exact and case-sensitive. A load returns the same pointer for the same name until
// the asset is unloaded; a miss logs a warning naming the asset and returns nullptr.
// The folder is scanned on the first load that is not already cached.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

class Resources {
 public:
  // Default: $TRIO_CONTENT when set, else the folder "content" beside the program. Setting it
  // forgets what was loaded from the previous folder; registered assets stay.
  static void SetContentRoot(std::string dir);
  static const std::string& ContentRoot();

  static std::shared_ptr<TextAsset> LoadText(std::string_view name);
  static std::shared_ptr<Texture> LoadTexture(std::string_view name);
  static std::shared_ptr<Material> LoadMaterial(std::string_view name);
  static std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  static std::shared_ptr<FontAsset> LoadFont(std::string_view name);
  // The same by type: Load<Texture>("StartMenu").
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name);

  // Adds an asset made in memory under its name, replacing one of the same kind and name. It
  // stays until ClearForTests.
  static void Register(std::shared_ptr<TextAsset> asset);
  static void Register(std::shared_ptr<Texture> asset);
  static void Register(std::shared_ptr<Material> asset);
  static void Register(std::shared_ptr<AudioClip> asset);
  static void Register(std::shared_ptr<FontAsset> asset);

  // Drops loaded assets that nobody else holds; the next load reads them again.
  static void UnloadUnused();
  // Forgets every asset, registered ones too, and rescans on the next load. The root stays.
  static void ClearForTests();
};

template <> std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view name);
template <> std::shared_ptr<Texture> Resources::Load<Texture>(std::string_view name);
template <> std::shared_ptr<Material> Resources::Load<Material>(std::string_view name);
template <> std::shared_ptr<AudioClip> Resources::Load<AudioClip>(std::string_view name);
template <> std::shared_ptr<FontAsset> Resources::Load<FontAsset>(std::string_view name);

}  // namespace engine
