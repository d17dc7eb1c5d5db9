"""Writes a Windows icon file from the program's 24-bit icon pictures (res/icon_<id>_<size>.bmp).

Usage: make_icon.py OUTPUT.ico PICTURE.bmp [PICTURE.bmp ...]

Each picture becomes one image of the icon, 32-bit with every pixel opaque: the pictures are
drawn edge to edge, without a transparent colour.
"""

import struct
import sys


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise SystemExit(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    if bits != 24 or width <= 0 or height == 0:
        raise SystemExit(f"{path}: expected an uncompressed 24-bit picture")
    row_bytes = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        start = offset + y * row_bytes
        rows.append(data[start:start + width * 3])
    if height < 0:  # top-down: icons store bottom-up rows
        rows.reverse()
    return width, abs(height), rows


def icon_image(width, height, rows):
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in rows:  # bottom-up, as read
        for x in range(width):
            pixels += row[x * 3:x * 3 + 3] + b"\xff"
    mask_row = (width + 31) // 32 * 4
    return header + bytes(pixels) + bytes(mask_row * height)


def main():
    output, pictures = sys.argv[1], sys.argv[2:]
    images = [read_bmp(path) for path in pictures]
    blobs = [icon_image(*image) for image in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
    offset = 6 + 16 * len(blobs)
    for (width, height, _), blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(output, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
