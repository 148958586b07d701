"""Sets Korvelt's benchmark rows beside the same work done by the libraries that people use for it.

    peers.py ROWS...

Each file of ROWS holds rows as bench.exe and editor_bench.exe print them: a name, then milliseconds. The current
directory is the one that they ran in, with the picture and the files that they left. For each row this times its
peers on the same pixels or the same file, on one thread each, the best of five runs, and prints the row with its
fastest peer and the ratio of the two: below 1, Korvelt is ahead.

The peers run natively, as 64-bit Linux programs; Korvelt runs under Wine. A peer's comment says where its work
differs from the row's.
"""

import os
import re
import sys
import time

# Before the libraries start their thread pools.
os.environ["VIPS_CONCURRENCY"] = "1"
os.environ["OMP_NUM_THREADS"] = "1"
os.environ["OPENBLAS_NUM_THREADS"] = "1"

import cv2  # noqa: E402
import gi  # noqa: E402
import numpy  # noqa: E402
from PIL import Image, ImageFilter  # noqa: E402

gi.require_version("Vips", "8.0")
from gi.repository import GObject, Vips  # noqa: E402

cv2.setNumThreads(1)
Vips.init(sys.argv[0])
Vips.concurrency_set(1)
# Each run must do the work again rather than find it in the cache.
Vips.cache_set_max(0)

WIDTH, HEIGHT = 4000, 3000

# As Korvelt holds it: blue, green, red, the lowest row first.
bgr = numpy.fromfile("picture.bgr", numpy.uint8).reshape(HEIGHT, WIDTH, 3)
rgb = numpy.ascontiguousarray(bgr[:, :, ::-1])
pillow = Image.fromarray(rgb)
vips = Vips.Image.new_from_memory_copy(rgb.tobytes(), WIDTH, HEIGHT, 3, Vips.BandFormat.UCHAR)


def best_of_five(work, prepare=None):
    """In milliseconds. `prepare` runs before each run and is not timed."""
    best = float("inf")
    for _ in range(5):
        if prepare:
            prepare()
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best * 1000


def vips_call(name, **arguments):
    """Runs a libvips operation and returns its output image, if it has one, still to be computed. The arguments are
    named as in libvips, with a trailing underscore where that is a word of Python."""
    operation = Vips.Operation.new(name)
    for key, value in arguments.items():
        GObject.Object.set_property(operation, key.rstrip("_").replace("_", "-"), value)
    operation = Vips.cache_operation_build(operation)
    return GObject.Object.get_property(operation, "out") if operation.find_property("out") else None


def vips_pixels(image):
    """libvips computes nothing until its pixels are asked for: this makes them, into memory."""
    return image.copy_memory()


def removing(path):
    def remove():
        if os.path.exists(path):
            os.remove(path)

    return remove


PEERS = {}


def peer(row, library):
    def register(timing):
        PEERS.setdefault(row, []).append((library, timing))
        return timing

    return register


# Rows that no library does alike:
# - painting a view and the pen segment draw through the window system, at the editor's zoom and with its brush;
# - a composite of one layer is the layer's own pixels, shown through its mask;
# - an undo step is the editor's own record of what a change replaced.


# A flip turns the picture top to bottom; a mirror, left to right; a quarter turn, a quarter of the way round. Each
# makes a new picture.
@peer("TransformDib, flip", "OpenCV")
def _():
    return best_of_five(lambda: cv2.flip(bgr, 0))


@peer("TransformDib, flip", "Pillow")
def _():
    return best_of_five(lambda: pillow.transpose(Image.Transpose.FLIP_TOP_BOTTOM))


@peer("TransformDib, flip", "libvips")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("flip", in_=vips, direction=Vips.Direction.VERTICAL)))


@peer("TransformDib, mirror", "OpenCV")
def _():
    return best_of_five(lambda: cv2.flip(bgr, 1))


@peer("TransformDib, mirror", "Pillow")
def _():
    return best_of_five(lambda: pillow.transpose(Image.Transpose.FLIP_LEFT_RIGHT))


@peer("TransformDib, mirror", "libvips")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("flip", in_=vips, direction=Vips.Direction.HORIZONTAL)))


@peer("TransformDib, quarter turn", "OpenCV")
def _():
    return best_of_five(lambda: cv2.rotate(bgr, cv2.ROTATE_90_CLOCKWISE))


@peer("TransformDib, quarter turn", "Pillow")
def _():
    return best_of_five(lambda: pillow.transpose(Image.Transpose.ROTATE_270))


@peer("TransformDib, quarter turn", "libvips")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("rot", in_=vips, angle=Vips.Angle.D90)))


# Onto the 256 colours that bench.exe left in palette.bgra. Pillow looks each colour up in a cache of approximate
# answers, where Korvelt finds the exact nearest colour, the lowest index on a tie; neither dithers.
@peer("ReduceTo8Bit onto 256 colours", "Pillow, approximate")
def _():
    quads = numpy.fromfile("palette.bgra", numpy.uint8).reshape(-1, 4)
    palette = Image.new("P", (1, 1))
    palette.putpalette(quads[:, 2::-1].tobytes())
    return best_of_five(lambda: pillow.quantize(palette=palette, dither=Image.Dither.NONE))


# The peers make one channel of grey, with their own weights; ApplyGray writes the grey into all three.
@peer("ApplyGray", "OpenCV")
def _():
    return best_of_five(lambda: cv2.cvtColor(bgr, cv2.COLOR_BGR2GRAY))


@peer("ApplyGray", "Pillow")
def _():
    return best_of_five(lambda: pillow.convert("L"))


# To 6000 x 4500 by the nearest pixel. The peers scale the pixels only; Korvelt scales the layer's mask too.
@peer("resizing pixels and mask to 6000 x 4500", "OpenCV, nearest")
def _():
    return best_of_five(lambda: cv2.resize(bgr, (6000, 4500), interpolation=cv2.INTER_NEAREST))


@peer("resizing pixels and mask to 6000 x 4500", "Pillow, nearest")
def _():
    return best_of_five(lambda: pillow.resize((6000, 4500), Image.Resampling.NEAREST))


@peer("resizing pixels and mask to 6000 x 4500", "libvips, nearest")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("resize", in_=vips, scale=1.5, kernel=Vips.Kernel.NEAREST)))


# By 30 degrees onto a canvas that holds the whole turned picture, by the nearest pixel. Korvelt also turns the mask
# and masks the corners that the picture does not reach; the peers fill them with black.
def turned_canvas():
    turn = cv2.getRotationMatrix2D((WIDTH / 2, HEIGHT / 2), 30, 1)
    cos, sin = abs(turn[0, 0]), abs(turn[0, 1])
    width, height = int(WIDTH * cos + HEIGHT * sin + 0.5), int(WIDTH * sin + HEIGHT * cos + 0.5)
    turn[0, 2] += (width - WIDTH) / 2
    turn[1, 2] += (height - HEIGHT) / 2
    return turn, (width, height)


@peer("rotating a layer by 30 degrees", "OpenCV, nearest")
def _():
    turn, size = turned_canvas()
    return best_of_five(lambda: cv2.warpAffine(bgr, turn, size, flags=cv2.INTER_NEAREST))


@peer("rotating a layer by 30 degrees", "Pillow, nearest")
def _():
    return best_of_five(lambda: pillow.rotate(30, Image.Resampling.NEAREST, expand=True))


@peer("rotating a layer by 30 degrees", "libvips, nearest")
def _():
    nearest = Vips.Interpolate.new("nearest")
    return best_of_five(lambda: vips_pixels(vips_call("rotate", in_=vips, angle=30.0, interpolate=nearest)))


# numpy sorts the colours, packed into numbers; Pillow counts them in a table and returns each with its count.
@peer("counting the colours in use", "numpy unique")
def _():
    def count():
        packed = bgr[:, :, 0].astype(numpy.uint32) | bgr[:, :, 1].astype(numpy.uint32) << 8
        packed |= bgr[:, :, 2].astype(numpy.uint32) << 16
        return numpy.unique(packed).size

    return best_of_five(count)


@peer("counting the colours in use", "Pillow getcolors")
def _():
    return best_of_five(lambda: pillow.getcolors(WIDTH * HEIGHT))


# The whole of a flat grey picture, from its middle, to the four neighbours. Pillow's flood fill is written in Python
# and takes minutes here, so it is left out.
@peer("flood fill of a flat image", "OpenCV")
def _():
    flat = numpy.empty_like(bgr)
    return best_of_five(
        lambda: cv2.floodFill(flat, None, (WIDTH // 2, HEIGHT // 2), (50, 100, 200), flags=4),
        lambda: flat.fill(128),
    )


# A table for each channel. Korvelt's table is built in the row from the adjustment; the peers' tables are given.
point_table = (numpy.arange(256) * 7 // 8 + 20).astype(numpy.uint8)


@peer("colour adjustment or point effect", "OpenCV LUT")
def _():
    tables = numpy.dstack([point_table] * 3).reshape(1, 256, 3)
    return best_of_five(lambda: cv2.LUT(bgr, tables))


@peer("colour adjustment or point effect", "Pillow point")
def _():
    return best_of_five(lambda: pillow.point(list(point_table) * 3))


@peer("colour adjustment or point effect", "libvips maplut")
def _():
    tables = Vips.Image.new_from_memory_copy(numpy.repeat(point_table, 3).tobytes(), 256, 1, 3, Vips.BandFormat.UCHAR)
    return best_of_five(lambda: vips_pixels(vips_call("maplut", in_=vips, lut=tables)))


# Korvelt's 7 x 7 kernels in integers, with their divisors. Korvelt counts what lies outside the picture as 0 and lets
# its sums wrap around; OpenCV repeats the edge mirrored, libvips extends it from its edge, and all of them saturate.
# OpenCV skips the kernel's zeros, as Korvelt does; Pillow takes no kernel over 5 x 5, so it is given Bluer's
# 3 x 3 middle.
bluer = numpy.zeros((7, 7), numpy.float32)
bluer[2:5, 2:5] = 1
noise = numpy.array(
    [
        [-4, 0, -3, 10, 10, 40, 5],
        [-2, 6, 4, -20, -5, -50, 9],
        [-4, -8, 2, -10, 1, 58, 7],
        [9, -2, 8, 10, 2, 0, -5],
        [80, 2, 10, 1, -8, -3, -50],
        [-90, -8, 8, 45, -34, 2, -5],
        [0, 5, 4, 29, -45, -2, 0],
    ],
    numpy.float32,
)


def vips_matrix(kernel, divisor):
    matrix = Vips.Image.new_matrix_from_array(7, 7, kernel.astype(float).flatten().tolist())
    matrix.set_double("scale", divisor)
    return matrix


@peer("Convolve7x7, Bluer (9 taps)", "OpenCV filter2D")
def _():
    return best_of_five(lambda: cv2.filter2D(bgr, -1, bluer / 9))


@peer("Convolve7x7, Bluer (9 taps)", "Pillow, 3 x 3")
def _():
    return best_of_five(lambda: pillow.filter(ImageFilter.Kernel((3, 3), [1] * 9, 9)))


@peer("Convolve7x7, Bluer (9 taps)", "libvips conv")
def _():
    matrix = vips_matrix(bluer, 9)
    return best_of_five(
        lambda: vips_pixels(vips_call("conv", in_=vips, mask=matrix, precision=Vips.Precision.INTEGER))
    )


@peer("Convolve7x7, Noise (dense)", "OpenCV filter2D")
def _():
    return best_of_five(lambda: cv2.filter2D(bgr, -1, noise / 8))


@peer("Convolve7x7, Noise (dense)", "libvips conv")
def _():
    matrix = vips_matrix(noise, 8)
    return best_of_five(
        lambda: vips_pixels(vips_call("conv", in_=vips, mask=matrix, precision=Vips.Precision.INTEGER))
    )


# Korvelt's blur averages a cross: the pixels less than the radius away along the row and along the column. The peers
# average the whole square of that reach. Neither cost depends on the radius.
def box_blur_peers(radius):
    side = 2 * radius - 1

    @peer(f"directional blur, radius {radius}", "OpenCV blur")
    def _():
        return best_of_five(lambda: cv2.blur(bgr, (side, side)))

    @peer(f"directional blur, radius {radius}", "Pillow BoxBlur")
    def _():
        return best_of_five(lambda: pillow.filter(ImageFilter.BoxBlur(radius - 1)))


box_blur_peers(50)
box_blur_peers(500)


# The picture three times, each upper layer at 40 percent over what lies below. Korvelt also applies each layer's
# mask, and keeps the result for the view.
@peer("CompositeLayers, three blended layers", "OpenCV addWeighted")
def _():
    def blend():
        below = cv2.addWeighted(bgr, 0.6, bgr, 0.4, 0)
        return cv2.addWeighted(below, 0.6, bgr, 0.4, 0)

    return best_of_five(blend)


@peer("CompositeLayers, three blended layers", "Pillow blend")
def _():
    return best_of_five(lambda: Image.blend(Image.blend(pillow, pillow, 0.4), pillow, 0.4))


# The files that bench.exe left: loading makes the pixels in memory, saving writes a new file each time. Korvelt's
# loaders make a bottom-up bitmap in its own order of channels, the peers their own layouts; libvips loads a GIF with
# an alpha channel, in 32 bits a pixel, where the others keep the palette.
def loading(path):
    return lambda: Image.open(path).load()


def saving(image, path, **options):
    return best_of_five(lambda: image.save(path, **options), removing(path))


@peer("GIF load", "Pillow")
def _():
    return best_of_five(loading("picture.gif"))


@peer("GIF load", "libvips")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("gifload", filename="picture.gif")))


# The same indices and palette, without optimising the palette.
@peer("GIF save", "Pillow")
def _():
    picture = Image.open("picture.gif")
    picture.load()
    return saving(picture, "saved.gif", optimize=False)


@peer("TGA load", "Pillow")
def _():
    return best_of_five(loading("picture.tga"))


# Run-length coded, as Korvelt writes it.
@peer("TGA save", "Pillow")
def _():
    return saving(pillow, "saved.tga", compression="tga_rle")


@peer("PCX load", "Pillow")
def _():
    return best_of_five(loading("picture.pcx"))


@peer("PCX save", "Pillow")
def _():
    return saving(pillow, "saved.pcx")


@peer("JPEG load", "Pillow")
def _():
    return best_of_five(loading("picture.jpg"))


@peer("JPEG load", "OpenCV")
def _():
    return best_of_five(lambda: cv2.imread("picture.jpg"))


@peer("JPEG load", "libvips")
def _():
    return best_of_five(lambda: vips_pixels(vips_call("jpegload", filename="picture.jpg")))


# In the editor, a row runs from the command to the repainted window; the peers only load or save the same
# photograph, with the editor's settings: JPEG quality 100, zlib's level 9, and TIFF's LZW. libvips is asked for the
# adaptive row filters that the others use; OpenCV packs PNG with zlib's run-length strategy, which is quicker.
def photo_peers(kind, extension, cv2_options, pillow_options, vips_options):
    loader, saver = f"{kind.lower()}load", f"{kind.lower()}save"
    path, saved = f"photo.{extension}", f"saved.{extension}"

    @peer(f"editor: opening a {kind} photograph", "Pillow")
    def _():
        return best_of_five(loading(path))

    @peer(f"editor: opening a {kind} photograph", "OpenCV")
    def _():
        return best_of_five(lambda: cv2.imread(path))

    @peer(f"editor: opening a {kind} photograph", "libvips")
    def _():
        return best_of_five(lambda: vips_pixels(vips_call(loader, filename=path)))

    @peer(f"editor: saving it as {kind}", "Pillow")
    def _():
        return saving(Image.open(path).convert("RGB"), saved, **pillow_options)

    @peer(f"editor: saving it as {kind}", "OpenCV")
    def _():
        photo = cv2.imread(path)
        return best_of_five(lambda: cv2.imwrite(saved, photo, cv2_options), removing(saved))

    @peer(f"editor: saving it as {kind}", "libvips")
    def _():
        photo = vips_pixels(vips_call(loader, filename=path))
        return best_of_five(lambda: vips_call(saver, in_=photo, filename=saved, **vips_options), removing(saved))


photo_peers("JPEG", "jpg", [cv2.IMWRITE_JPEG_QUALITY, 100], {"quality": 100}, {"Q": 100})
photo_peers(
    "PNG", "png", [cv2.IMWRITE_PNG_COMPRESSION, 9], {"compress_level": 9},
    {"compression": 9, "filter": Vips.ForeignPngFilter.ALL},
)
photo_peers(
    "TIFF", "tif", [cv2.IMWRITE_TIFF_COMPRESSION, 5], {"compression": "tiff_lzw"},
    {"compression": Vips.ForeignTiffCompression.LZW},
)


def rows_of(paths):
    for path in paths:
        with open(path) as lines:
            for line in lines:
                found = re.fullmatch(r"(.*\S)\s+([0-9.]+)\s*", line)
                if found:
                    yield found[1], float(found[2])


def main():
    form = "{:<48} {:>8} {:<22} {:>8} {:>6}"
    print(form.format("row", "ms", "fastest peer", "ms", "ratio"))
    for name, milliseconds in rows_of(sys.argv[1:]):
        timings = [(timing(), library) for library, timing in PEERS.get(name, [])]
        if timings:
            fastest, library = min(timings)
            print(form.format(name, f"{milliseconds:.1f}", library, f"{fastest:.1f}", f"{milliseconds / fastest:.2f}"))
        else:
            print(form.format(name, f"{milliseconds:.1f}", "none", "", ""))
        sys.stdout.flush()


main()
