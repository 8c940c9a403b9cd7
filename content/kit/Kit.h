#pragma once
// The scene-authoring kit that every scene builder shares (namespace content::kit):
//   Shapes.h         Box, Marker (3D, on BoxCollider; trigger, walkable, obstacle), Box2D, Walls2D
//   WayPoints.h      way points by name with neighbour lists, resolved to their objects
//   CanvasBuilder.h  canvas elements by path, with a text, image or button
//   Cameras.h        the shared "Main Camera"
//   MapTable.h       map tables: a scene's layout as an XML text asset, with checked entries
//   MapBuilder.h     one builder per scene kind: map-table objects into scene objects
#include "content/kit/Cameras.h"
#include "content/kit/CanvasBuilder.h"
#include "content/kit/MapBuilder.h"
#include "content/kit/MapTable.h"
#include "content/kit/Shapes.h"
#include "content/kit/WayPoints.h"
