// Built with checked indexing, a rotation that reads beyond a side of its outline stops the program.
#include "common/pixels/rotation.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"

namespace {

TEST(Rotation, StaysOnTheSidesOfItsOutline) {
    for (const Size size : {Size{1, 1}, Size{2, 7}, Size{31, 9}, Size{333, 389}, Size{1000, 3}})
        for (const MaskKind mask : {MaskKind::Layer, MaskKind::Selection}) {
            const Picture source = Picture::From(RandomDib(size, 24));
            for (int angle = -359; angle < 360; angle += 7)
                ASSERT_TRUE(RotatePicture(source, mask, angle)) << size.width << " x " << size.height << ", " << angle;
        }
}

}  // namespace
