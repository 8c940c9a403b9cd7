#!/usr/bin/env python3
"""The layering check on a small tree: clean, it passes; each planted include fails it with
the file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# A tree shaped like the real one, with the includes each layer may make.
CLEAN = {
    "engine/core/CMakeLists.txt": "trio_library(engine_core PRIVATE_DEPS pugixml::pugixml)\n",
    "engine/core/Xml.cpp": '#include "engine/core/Xml.h"\n#include <pugixml.hpp>\n',
    "engine/core/Xml.h": "#pragma once\n",
    "engine/physics/CMakeLists.txt": "trio_library(engine_physics DEPS engine_core)\n",
    "engine/physics/World.cpp": '#include <btBulletDynamicsCommon.h>\n#include "engine/core/Xml.h"\n',
    "engine/display/CMakeLists.txt": "trio_library(engine_display DEPS engine_physics)\n",
    "engine/display/Window.h": '#include "engine/display/Frame.h"\n#include "engine/physics/World.cpp"\n',
    "engine/display/Frame.h": "#pragma once\n",
    "services/CMakeLists.txt": "trio_library(services DEPS engine_core)\n",
    "services/Service.h": '#include "engine/core/Xml.h"\n',
    "uikit/CMakeLists.txt": "# the colours\ntrio_library(uikit DEPS engine_core arena_colors)\n",
    "uikit/UIText.h": '#include "arena/core/ColorName.h"\n#include <string>\n',
    "arena/core/CMakeLists.txt": (
        "add_library(arena_colors INTERFACE)\n"
        "target_link_libraries(arena_colors INTERFACE engine_core)\n"
        "trio_library(arena_core DEPS arena_colors services uikit engine_physics)\n"),
    "arena/core/ColorName.h": '#include "engine/core/Xml.h"\n',
    "arena/core/GameApp.h": '#include "uikit/UIText.h"\n#include "services/Service.h"\n',
    "party/hub/CMakeLists.txt": "trio_library(party_hub DEPS services)\n",
    "party/hub/Menu.cpp": '#include "services/Service.h"\n#include "engine/core/Xml.h"\n',
    "survival/world/CMakeLists.txt": "trio_library(survival_world DEPS services)\n",
    "survival/world/Human.h": '#include "services/Service.h"\n',
    "content/CMakeLists.txt": "trio_library(content DEPS arena_core party_hub survival_world)\n",
    "content/BuildList.cpp": '#include "arena/core/GameApp.h"\n#include "party/hub/Menu.cpp"\n',
}

# (file, text planted on its line 2, what the fault line must say)
PLANTED = [
    ("engine/core/Bad.cpp", '#include "arena/core/GameApp.h"', "the engine includes arena/"),
    ("engine/core/Bad.h", '#include "content/BuildList.h"', "the engine includes content/"),
    ("engine/physics/Bad.h", '#include "engine/display/Window.h"', "includes the window driver"),
    ("arena/core/Bad2.cpp", '#include "engine/display/Window.h"', "includes the window driver"),
    ("content/Bad.cpp", '#include "engine/display/Frame.h"', "includes the window driver"),
    ("engine/physics/Bad.cpp", '  #  include "services/Service.h"', "the engine includes services/"),
    ("arena/core/Bad.cpp", "#include <btBulletDynamicsCommon.h>", "Bullet header"),
    ("party/hub/Bad.cpp", "#include <box2d/box2d.h>", "Box2D header"),
    ("survival/world/Bad.cpp", "#include <recastnavigation/DetourNavMesh.h>", "Recast/Detour header"),
    ("uikit/Bad.cpp", "#include <pugixml.hpp>", "pugixml header"),
    ("services/Bad.cpp", "#include <curl/curl.h>", "curl header"),
    ("arena/core/Bad.h", "#include <nlohmann/json.hpp>", "JSON header"),
    ("party/hub/Bad.h", '#include "arena/core/ColorName.h"', "party/ includes the arena"),
    ("survival/world/Bad.h", '#include "arena/core/GameApp.h"', "survival/ includes the arena"),
    ("uikit/Bad.h", '#include "arena/core/GameApp.h"', "the toolkit includes a game"),
    ("uikit/Bad2.h", '#include "services/Service.h"', "the toolkit includes a game"),
    ("services/Bad.h", '#include "party/hub/Menu.cpp"', "the host bridges include a game"),
    ("party/hub/Bad2.h", '#include "content/BuildList.h"', "a game folder includes content/"),
    ("services/Bad2.cpp", '#include "engine/physics/World.cpp"', "services includes engine/physics/World.cpp of engine_physics without declaring it"),
    ("party/hub/Bad3.cpp", '#include "survival/world/Human.h"', "party_hub includes survival/world/Human.h of survival_world without declaring it"),
]


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def check(root):
    run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return run.returncode, run.stdout


class LayersTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            self.assertEqual(check(root), (0, ""))

    def test_each_planted_include_fails_with_its_file_and_line(self):
        for rel, text, what in PLANTED:
            with self.subTest(rel=rel), tempfile.TemporaryDirectory() as root:
                write_tree(root, CLEAN)
                write_tree(root, {rel: "#pragma once\n" + text + "\n"})
                code, out = check(root)
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                self.assertEqual(len(lines), 1, out)
                self.assertTrue(lines[0].startswith(rel + ":2: "), out)
                self.assertIn(what, lines[0])

    def test_the_real_tree_passes(self):
        self.assertEqual(check(os.path.join(os.path.dirname(CHECK), "..")), (0, ""))


if __name__ == "__main__":
    unittest.main()
