// Builds small PNG files byte by byte (uncompressed deflate), so a test controls every field.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace images_test {

// Assembles a PNG in memory: PngFile wraps the header and pixel rows in chunks, and StoredZlib
// packs the rows without compressing them. Crc32 works bit by bit, using a mask that is all ones
// when the low bit is set, so no table is needed.
inline uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  AppendBigEndian(chunk, static_cast<uint32_t>(data.size()));
  chunk += type + data;
  // The checksum covers the type and the data, whereas the length written above counts the data
  // alone.
  AppendBigEndian(chunk, Crc32(type + data));
  return chunk;
}

// A zlib stream of stored blocks; rows must carry their filter byte.
inline std::string StoredZlib(const std::string& data) {
  std::string out = "\x78\x01";
  size_t offset = 0;
  // Runs at least once, so empty data still yields a final block of length zero. A stored block
  // holds at most 65535 bytes; 70000 bytes become blocks of 65535 and 4465.
  do {
    const size_t length = std::min<size_t>(data.size() - offset, 65535);
    const bool last = offset + length == data.size();
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out += data.substr(offset, length);
    offset += length;
  } while (offset < data.size());
  // Adler-32 of the uncompressed data, which must start with a at 1.
  uint32_t a = 1;
  uint32_t b = 0;
  for (unsigned char byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(out, (b << 16) | a);
  return out;
}

// colourType 2 is RGB, 6 is RGBA; 8 bits per sample.
inline std::string PngFile(uint32_t width, uint32_t height, uint8_t colourType,
                           const std::string& filteredRows) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += std::string{'\x08', static_cast<char>(colourType), '\0', '\0', '\0'};
  return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) +
         Chunk("IDAT", StoredZlib(filteredRows)) + Chunk("IEND", "");
}

}  // namespace images_test
