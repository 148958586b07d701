// The kinds of file that ImageMagick writes for the readers.
#pragma once

#include "tests/codecs/harness.h"

// The tables below fill this by position, so the order of the fields matters. The reader is held
// by reference and has to outlive the entry.
struct Variant {
    const Reader& reader;
    int sourceDepth;      // of the random picture that goes in
    std::string options;  // of convert, ending in the format
    // It may differ from the depth stored in the file: a palette PNG of 2 bits a pixel is expected
    // as 8, and a gray PNG of any depth as 24.
    int depth;            // that the reader reports
    // Entries that leave it out get 0. Those below that name it use 1 or 2, and 2 goes with JPEG
    // compression, which does not keep exact values.
    int tolerance = 0;
};

// Copies the green channel into the alpha channel, so that transparency varies over the picture.
// "+channel" ends the restriction to alpha for the options that follow. The space at the end is
// needed because more options are appended directly.
inline const std::string withAlpha = "-alpha set -channel A -fx g +channel ";
inline const std::string inGray = "-colorspace Gray ";

// The color type is PNG's own number: 0 is gray, 3 a palette and 4 gray with alpha. The text ends
// in the format, so it must come last: "-interlace PNG " + PngLayout(3, 4) is valid, the reverse
// is not.
inline std::string PngLayout(int colorType, int depth) {
    return "-define png:color-type=" + std::to_string(colorType) + " -define png:bit-depth=" + std::to_string(depth) +
           " -define png:exclude-chunk=bKGD png";
}

// The GIF with "+clone -negate" has a second frame in inverted colors, so a reader that showed the
// wrong frame would be noticed. Its parentheses carry a backslash, as a POSIX shell requires.
inline const Variant variants[] = {
    {gif, 1, "gif", 1},
    {gif, 4, "gif87", 4},
    {gif, 8, "gif", 8},
    {gif, 8, "-interlace GIF -set comment hello gif", 8},
    {gif, 4, "\\( +clone -negate \\) -loop 0 gif", 4},

    {png, 1, PngLayout(3, 1), 1},
    {png, 1, PngLayout(3, 2), 8},
    {png, 4, "-interlace PNG " + PngLayout(3, 4), 4},
    {png, 8, PngLayout(3, 8), 8},
    {png, 24, "-monochrome " + PngLayout(0, 1), 24},
    {png, 24, inGray + "-depth 2 " + PngLayout(0, 2), 24},
    {png, 24, inGray + "-depth 4 " + PngLayout(0, 4), 24},
    {png, 24, inGray + PngLayout(0, 8), 24},
    {png, 24, inGray + "-depth 16 " + PngLayout(0, 16), 24, 1},
    {png, 24, inGray + withAlpha + PngLayout(4, 8), 24, 1},
    {png, 24, "png24", 24},
    {png, 24, "-interlace PNG png48", 24},
    {png, 24, withAlpha + "-interlace PNG png32", 24, 1},
    {png, 24, withAlpha + "png64", 24, 1},

    {jpeg, 24, "-sampling-factor 1x1 jpg", 24, 2},
    {jpeg, 24, "-sampling-factor 2x2 jpg", 24, 2},
    {jpeg, 24, "-interlace JPEG jpg", 24, 2},
    {jpeg, 24, inGray + "jpg", 8, 2},
    {jpeg, 24, "-colorspace CMYK jpg", 24, 2},

    {tiff, 24, "-monochrome -depth 1 -define quantum:polarity=min-is-black tiff", 1},
    {tiff, 24, "-monochrome -compress Fax tiff", 1},
    {tiff, 24, "-monochrome -compress Group4 tiff", 1},
    {tiff, 1, "-type Palette -depth 1 tiff", 1, 1},
    {tiff, 4, "-type Palette -compress RLE tiff", 4},
    {tiff, 8, "-type Palette -compress LZW tiff", 8},
    {tiff, 24, inGray + "-depth 4 tiff", 4},
    {tiff, 24, inGray + "-define quantum:polarity=min-is-white tiff", 8},
    {tiff, 24, "-type TrueColor -define tiff:rows-per-strip=4 -compress Zip tiff", 24},
    {tiff, 24, "-type TrueColor -define tiff:endian=msb -compress LZW tiff", 24},
    {tiff, 24, "-type TrueColor -compress JPEG tiff", 24, 2},
    {tiff, 24, inGray + "-depth 2 tiff", 24},
    {tiff, 24, inGray + "-depth 16 tiff", 24, 1},
    {tiff, 24, "-type TrueColor -depth 16 tiff", 24},
    {tiff, 24, "-type TrueColor -interlace Plane tiff", 24},
    {tiff, 24, "-type TrueColor -define tiff:tile-geometry=16x16 tiff", 24},
    {tiff, 24, withAlpha + "tiff", 24, 1},
    {tiff, 24, "-colorspace CMYK tiff", 24, 1},
    {tiff, 24, "-colorspace YCbCr -compress JPEG tiff", 24, 2},

    {tga, 24, "-type TrueColor tga", 24},
    {tga, 24, "-type TrueColor -orient TopLeft -compress RLE tga", 24},
    {tga, 1, "-type TrueColor -compress RLE tga", 24},
    {tga, 24, "-alpha opaque -type TrueColorAlpha tga", 24},
    {tga, 24, "-type TrueColor -depth 5 tga", 24, 1},
    {tga, 24, inGray + "tga", 24},
    {tga, 1, inGray + "-compress RLE tga", 24},
    {tga, 8, "-type Palette tga", 24},
    {tga, 1, "-type Palette -compress RLE tga", 24},

    {ppm, 24, "ppm", 24},
    {ppm, 24, "-compress None -set comment hello ppm", 24},
    {ppm, 24, "-depth 16 -compress None ppm", 24},
    {ppm, 24, "pgm", 24},
    {ppm, 24, "-compress None pgm", 24},

    {pcx, 24, "-type TrueColor pcx", 24},
    {pcx, 24, "-alpha opaque -type TrueColorAlpha pcx", 24},
    {pcx, 8, "-type Palette pcx", 8},
};

// Writes the file "variant".
inline void WriteVariant(const Variant& variant, Size size) {
    // The last word of the options becomes the prefix of the file name, as in "-loop 0
    // gif:variant", and tells ImageMagick the format, since the name has no extension. The name is
    // the same for each variant, so a file has to be read before the next is written.
    WriteWithImageMagick(RandomDib(size, variant.sourceDepth), variant.options + ":variant");
}
