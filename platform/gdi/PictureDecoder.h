// Private to the platform layer: COM and the imaging factory on the calling thread, and decoding
// a picture's bytes with the decoder its kind names.
#pragma once

#include <wincodec.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/PictureFile.h"

namespace platform {

// Holds one reference to a COM object and lets it go at the end.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() { Reset(); }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // For a call that hands over a new reference; whatever was held before is let go first.
  T** Out() {
    Reset();
    return &object_;
  }
  void Reset() {
    if (object_ != nullptr) object_->Release();
    object_ = nullptr;
  }

 private:
  T* object_ = nullptr;
};

// The imaging factory of the calling thread, which starts COM there first; null when COM or the
// imaging component refuses. The thread keeps both until it ends; borrowed, never released.
IWICImagingFactory* ImagingFactory();

// Straight blue, green, red, alpha rows of width * 4 bytes, the top row first.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<uint8_t> pixels;
};

// The picture in bytes, decoded by the decoder for the kind its header names; nothing when the
// decoder reports any damage. Only a PNG keeps alpha, and only when it has any; every other
// picture is opaque.
std::optional<DecodedPicture> DecodePicture(const std::string& bytes, const PictureHeader& header);

}  // namespace platform
