// Writing canvases as the picture files the game reads.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

// An opaque canvas loses its alpha channel; one with transparency keeps it.
bool SavePng(const Canvas& canvas, const std::string& path, bool withAlpha);
// Every row stored as it is, with no filter for the decoder to undo. For a picture of fine grain
// and gradients, where the usual choice is Paeth nearly everywhere and undoing that is most of
// what reading the file costs.
bool SaveUnfilteredPng(const Canvas& canvas, const std::string& path, bool withAlpha);
bool SaveJpeg(const Canvas& canvas, const std::string& path, int quality);
// gdk-pixbuf cannot write GIF, so ImageMagick's convert turns a temporary PNG into one.
bool SaveGif(const Canvas& canvas, const std::string& path, const std::string& convertProgram);

// A Windows icon of the canvases, square and each of another size: 256 pixels and above as PNG,
// the smaller ones as 32-bit bitmaps with their mask, as every reader of icons takes them.
bool SaveIco(const std::vector<Canvas>& pictures, const std::string& path);

}  // namespace art
