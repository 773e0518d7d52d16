// WIC's decoders fed bytes already read, the decoder chosen by the picture's kind, converted to
// straight 32-bit blue, green, red, alpha.
#include "platform/gdi/PictureDecoder.h"

#include <objbase.h>

#include <limits>
#include <string>

namespace platform {
namespace {

// COM started once on each thread that decodes or encodes, and ended as that thread ends. A
// thread that already runs COM in another apartment keeps it, and then this owes it nothing.
class ThreadImaging {
 public:
  ThreadImaging() {
    // A window's thread wants a single-threaded apartment, so this asks for the same.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    if (!comStarted_ && started != RPC_E_CHANGED_MODE) return;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(factory_.Out())))) {
      factory_.Reset();
    }
  }
  ~ThreadImaging() {
    factory_.Reset();
    if (comStarted_) CoUninitialize();
  }
  ThreadImaging(const ThreadImaging&) = delete;
  ThreadImaging& operator=(const ThreadImaging&) = delete;

  IWICImagingFactory* Factory() const { return factory_.Get(); }

 private:
  bool comStarted_ = false;
  ComRef<IWICImagingFactory> factory_;
};

const GUID& ContainerOf(PictureKind kind) {
  if (kind == PictureKind::Png) return GUID_ContainerFormatPng;
  if (kind == PictureKind::Jpeg) return GUID_ContainerFormatJpeg;
  return GUID_ContainerFormatGif;
}

bool IsIndexed(const WICPixelFormatGUID& format) {
  return IsEqualGUID(format, GUID_WICPixelFormat1bppIndexed) ||
         IsEqualGUID(format, GUID_WICPixelFormat2bppIndexed) ||
         IsEqualGUID(format, GUID_WICPixelFormat4bppIndexed) ||
         IsEqualGUID(format, GUID_WICPixelFormat8bppIndexed);
}

// Whether the frame's own pixels carry alpha: a channel of their own, or a palette with any
// entry that is not opaque (a PNG's transparency chunk).
bool FrameHasAlpha(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame) {
  WICPixelFormatGUID format{};
  if (FAILED(frame->GetPixelFormat(&format))) return false;
  if (IsIndexed(format)) {
    ComRef<IWICPalette> palette;
    BOOL alpha = FALSE;
    return SUCCEEDED(factory->CreatePalette(palette.Out())) &&
           SUCCEEDED(frame->CopyPalette(palette.Get())) && SUCCEEDED(palette->HasAlpha(&alpha)) &&
           alpha;
  }
  ComRef<IWICComponentInfo> info;
  ComRef<IWICPixelFormatInfo2> pixelInfo;
  BOOL transparency = FALSE;
  return SUCCEEDED(factory->CreateComponentInfo(format, info.Out())) &&
         SUCCEEDED(info->QueryInterface(IID_PPV_ARGS(pixelInfo.Out()))) &&
         SUCCEEDED(pixelInfo->SupportsTransparency(&transparency)) && transparency;
}

// Skips a run of data sub-blocks from at; npos when the bytes end inside it.
size_t SkipSubBlocks(const std::string& data, size_t at) {
  while (at < data.size()) {
    const auto length = static_cast<uint8_t>(data[at]);
    if (length == 0) return at + 1;
    at += size_t{length} + 1;
  }
  return std::string::npos;
}

// WIC's GIF decoder shows a file that stops short of its trailer as if it were whole, so a GIF
// counts as whole only when its blocks run, each within the file, to the trailer.
bool GifRunsToItsTrailer(const std::string& data) {
  const auto colourTable = [&](size_t packedAt) {
    const auto packed = static_cast<uint8_t>(data[packedAt]);
    return (packed & 0x80) != 0 ? size_t{3} << ((packed & 7) + 1) : 0;
  };
  if (data.size() < 13) return false;
  size_t at = 13 + colourTable(10);
  while (at < data.size()) {
    const auto block = static_cast<uint8_t>(data[at]);
    if (block == 0x3B) return true;
    if (block == 0x21) {
      at = SkipSubBlocks(data, at + 2);
    } else if (block == 0x2C && at + 10 < data.size()) {
      // The descriptor, any local colour table, the code size, then the image's data.
      at = SkipSubBlocks(data, at + 10 + colourTable(at + 9) + 1);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace

IWICImagingFactory* ImagingFactory() {
  thread_local const ThreadImaging imaging;
  return imaging.Factory();
}

std::optional<DecodedPicture> DecodePicture(const std::string& bytes, const PictureHeader& header) {
  const PictureKind kind = header.kind;
  IWICImagingFactory* factory = ImagingFactory();
  if (factory == nullptr || bytes.size() > std::numeric_limits<DWORD>::max()) return {};
  if (kind == PictureKind::Gif && !GifRunsToItsTrailer(bytes)) return {};
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  // The stream only reads the bytes, though its signature does not say so.
  auto* data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoder(ContainerOf(kind), nullptr, decoder.Out())) ||
      FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
      FAILED(decoder->GetFrame(0, frame.Out()))) {
    return {};
  }
  UINT width = 0;
  UINT height = 0;
  // No larger than the header declared, which was checked against the limits: a GIF's first
  // image may be smaller than its screen, but never allocates beyond it.
  if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > static_cast<UINT>(header.width) || height > static_cast<UINT>(header.height)) {
    return {};
  }
  DecodedPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.hasAlpha = kind == PictureKind::Png && FrameHasAlpha(factory, frame.Get());
  // Straight alpha, as the interface promises until the picture is premultiplied.
  ComRef<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return {};
  }
  const UINT stride = width * 4;
  picture.pixels.resize(size_t{stride} * height);
  if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(picture.pixels.size()),
                                   picture.pixels.data()))) {
    return {};
  }
  if (!picture.hasAlpha) {
    for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 0xFF;
  }
  return picture;
}

}  // namespace platform
