// Where a scene's pictures come from, by file name: the shipped image folder, or pictures
// decoded once and handed out again as copies.
#pragma once

#include <memory>
#include <string>

#include "scene/ATCImageImage.h"

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture of that file; an empty one when it cannot be had.
  virtual std::unique_ptr<ATCImageImage> Load(const char* fileName) = 0;
};

// Pictures read from the files of one folder, each decoded when it is first drawn.
class PictureFolder : public PictureSource {
 public:
  // folder ends in '/'; empty when unknown, and then every picture stays empty.
  explicit PictureFolder(std::string folder) : folder_(std::move(folder)) {}
  std::unique_ptr<ATCImageImage> Load(const char* fileName) override {
    return std::make_unique<ATCImageImage>(folder_.empty() ? std::string() : folder_ + fileName);
  }

 private:
  std::string folder_;
};
