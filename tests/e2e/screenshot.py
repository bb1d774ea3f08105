"""A picture of a Wayland desktop, asked of its compositor over the session bus.

    python3 screenshot.py gnome|kwin OUT.png
"""
import os
import sys

import dbus


def gnome(bus, out):
    # GNOME Shell answers only the programs it trusts, known by the bus name they hold.
    bus.request_name("org.gnome.Screenshot")
    shot = bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
    ok, _ = shot.Screenshot(False, False, out, dbus_interface="org.gnome.Shell.Screenshot")
    if not ok:
        raise SystemExit("GNOME Shell gave no picture")


def kwin(bus, out):
    # KWin writes the raw pixels into a pipe and answers their layout.
    shot = bus.get_object("org.kde.KWin.ScreenShot2", "/org/kde/KWin/ScreenShot2")
    read, write = os.pipe()
    meta = shot.CaptureActiveScreen(
        {"include-cursor": False, "native-resolution": True},
        dbus.types.UnixFd(write),
        dbus_interface="org.kde.KWin.ScreenShot2",
    )
    os.close(write)
    data = bytearray()
    while chunk := os.read(read, 1 << 20):
        data += chunk
    os.close(read)
    width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
    rows = b"".join(bytes(data[y * stride : y * stride + 4 * width]) for y in range(height))
    raw = out + ".bgra"
    with open(raw, "wb") as f:
        f.write(rows)
    # Little-endian 32-bit pixels: blue, green, red, alpha in memory.
    os.execvp("convert", ["convert", "-size", f"{width}x{height}", "-depth", "8", f"bgra:{raw}", "-alpha", "off", out])


def main():
    session, out = sys.argv[1], os.path.abspath(sys.argv[2])
    bus = dbus.SessionBus()
    {"gnome": gnome, "kwin": kwin}[session](bus, out)


main()
