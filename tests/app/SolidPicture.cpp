// One-colour JPEG and GIF files through WIC's encoders, for the fixture artwork on Windows.
#include "SolidPicture.h"

#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Utf8.h"

namespace scene_test {
namespace {

// Lets go of one COM reference at the end.
template <typename T>
struct Ref {
  T* p = nullptr;
  ~Ref() {
    if (p != nullptr) p->Release();
  }
  T* operator->() const { return p; }
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A GIF holds palette indices: one entry, the colour, for every pixel. A JPEG holds the colour.
bool WritePixels(IWICImagingFactory* factory, IWICBitmapFrameEncode* frame, bool gif, int width,
                 int height, Colour colour) {
  WICPixelFormatGUID format = gif ? GUID_WICPixelFormat8bppIndexed : GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) ||
      FAILED(frame->SetPixelFormat(&format))) {
    return false;
  }
  const int bytesPerPixel = gif ? 1 : 3;
  const UINT stride = static_cast<UINT>((width * bytesPerPixel + 3) / 4 * 4);
  std::vector<BYTE> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
  if (gif) {
    Ref<IWICPalette> palette;
    WICColor entry = 0xFF000000u | RedOf(colour) << 16 | GreenOf(colour) << 8 | BlueOf(colour);
    if (FAILED(factory->CreatePalette(&palette.p)) ||
        FAILED(palette->InitializeCustom(&entry, 1)) || FAILED(frame->SetPalette(palette.p))) {
      return false;
    }
  } else {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        BYTE* p = &pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3];
        p[0] = BlueOf(colour);
        p[1] = GreenOf(colour);
        p[2] = RedOf(colour);
      }
    }
  }
  return SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride,
                                      static_cast<UINT>(pixels.size()), pixels.data()));
}

}  // namespace

bool WriteSolidPicture(const std::string& path, int width, int height, Colour colour) {
  const bool gif = EndsWith(path, ".gif");
  if (!gif && !EndsWith(path, ".jpg")) return false;
  // The drawing layer has COM running on this thread once it has read or written a picture;
  // this balances its own start either way.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool written = false;
  {
    Ref<IWICImagingFactory> factory;
    Ref<IWICStream> stream;
    Ref<IWICBitmapEncoder> encoder;
    Ref<IWICBitmapFrameEncode> frame;
    Ref<IPropertyBag2> options;
    const std::u16string wide = platform::FromUtf8(path);
    written = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_PPV_ARGS(&factory.p))) &&
              SUCCEEDED(factory->CreateStream(&stream.p)) &&
              SUCCEEDED(stream->InitializeFromFilename(
                  reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_WRITE)) &&
              SUCCEEDED(factory->CreateEncoder(
                  gif ? GUID_ContainerFormatGif : GUID_ContainerFormatJpeg, nullptr, &encoder.p)) &&
              SUCCEEDED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
              SUCCEEDED(encoder->CreateNewFrame(&frame.p, &options.p)) &&
              SUCCEEDED(frame->Initialize(options.p)) &&
              WritePixels(factory.p, frame.p, gif, width, height, colour) &&
              SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return written;
}

}  // namespace scene_test
