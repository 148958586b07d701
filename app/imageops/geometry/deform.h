// Rotation by any angle, perspective, cylinder and skew.
#pragma once

// In the order of the menu and of the ToolBrush window's list.
enum class Deformation { Rotate, PerspectiveX, PerspectiveY, CylinderX, CylinderY, CylinderXY, SkewX, SkewY };
