// Any sequence of raw input, window messages and assistive technology's actions through the window
// core to the real main dialog on the headless host, with the game's own artwork: after each one
// the position keeps its invariants and one of the three screens is active. One dialog lives for
// one input; the input ends where the dialog ends its run. The artwork is decoded once for the
// process, and each dialog gets copies of it.
//
// Format: the first byte of each message picks its kind; the numbers that follow are signed
// 16-bit little-endian, so negative points and points far outside the window occur.
//   pointer (press, release, motion): button byte, key-state byte, window x, y, milliseconds
//     since the last pointer event (as unsigned)
//   grab broken                                hit test: screen x, y
//   timer tick: id                             system command: id
//   paint: left, top, right, bottom            paint what is pending, Enter, Escape, close
//   key: key byte, modifier byte
//   accessible action: a byte that picks one of the actions the current description offers;
//     a pick past the last takes the id from the number that follows, mostly one naming nothing
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CZorvanDlg.h"
#include "platform/AccessibleTree.h"
#include "platform/Keys.h"
#include "platform/test/TestWindowHost.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::AccessibleNode;
using platform::Key;
using platform::KeyPress;
using platform::PointerButton;
using platform::RawPointer;
using platform::TestWindowHost;

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Byte(uint8_t* out) {
    if (at_ >= size_) return false;
    *out = data_[at_++];
    return true;
  }
  bool Number(int32_t* out) {
    if (size_ - at_ < 2) return false;
    const auto bits = static_cast<uint16_t>(data_[at_] | (data_[at_ + 1] << 8));
    *out = static_cast<int16_t>(bits);
    at_ += 2;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

enum Kind : uint8_t {
  kPress,
  kRelease,
  kMotion,
  kGrabBroken,
  kHitTest,
  kTick,
  kSysCommand,
  kPaint,
  kPaintPending,
  kEnter,
  kEscape,
  kClose,
  kKey,
  kAccessibleAction,
  kKindCount
};

// The ids of the nodes that offer an action, depth first: the buttons and the board's pegs.
void CollectActionIds(const std::vector<AccessibleNode>& nodes, std::vector<int>& ids) {
  for (const AccessibleNode& node : nodes) {
    if (node.activatable) ids.push_back(node.id);
    CollectActionIds(node.children, ids);
  }
}

// Delivers the next message; false when the input has no whole message left.
bool Deliver(Reader& in, TestWindowHost& host, CZorvanDlg& dlg) {
  uint8_t kind = 0;
  if (!in.Byte(&kind)) return false;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  uint8_t flags = 0;
  switch (static_cast<Kind>(kind % kKindCount)) {
    case kPress:
    case kRelease:
    case kMotion: {
      uint8_t button = 0;
      if (!in.Byte(&button) || !in.Byte(&flags) || !in.Number(&a) || !in.Number(&b) ||
          !in.Number(&c)) {
        return false;
      }
      static constexpr RawPointer::Kind kKinds[] = {
          RawPointer::Kind::Press, RawPointer::Kind::Release, RawPointer::Kind::Motion};
      static constexpr PointerButton kButtons[] = {PointerButton::Left, PointerButton::Middle,
                                                   PointerButton::Right};
      RawPointer event;
      event.kind = kKinds[kind % kKindCount];
      event.button = kButtons[button % 3];
      event.window = Point{a, b};
      event.root = Point{a + 100, b + 100};
      host.Advance(static_cast<uint16_t>(c));
      event.timeMs = host.Now();
      // The five key-state bits the window system reports.
      event.keyState = flags & 0x1F;
      host.Pointer(event);
      return true;
    }
    case kGrabBroken:
      host.GrabBroken();
      return true;
    case kHitTest:
      if (!in.Number(&a) || !in.Number(&b)) return false;
      host.HitTest(Point{a, b});
      return true;
    case kTick:
      if (!in.Number(&a)) return false;
      host.Tick(a);
      return true;
    case kSysCommand:
      if (!in.Number(&a)) return false;
      host.SysCommand(a);
      return true;
    case kPaint:
      if (!in.Number(&a) || !in.Number(&b) || !in.Number(&c) || !in.Number(&d)) return false;
      host.Paint(Rect{a, b, c, d});
      return true;
    case kPaintPending:
      host.PaintPending();
      return true;
    case kEnter:
      host.PressEnter();
      return true;
    case kEscape:
      host.PressEscape();
      return true;
    case kKey: {
      uint8_t key = 0;
      if (!in.Byte(&key) || !in.Byte(&flags)) return false;
      host.PressKey(KeyPress{static_cast<Key>(key % platform::kKeyCount), flags & 0x7});
      return true;
    }
    case kAccessibleAction: {
      uint8_t pick = 0;
      if (!in.Byte(&pick)) return false;
      std::vector<int> ids;
      CollectActionIds(dlg.DescribeAccessible(), ids);
      const size_t chosen = pick % (ids.size() + 1);
      if (chosen < ids.size()) {
        dlg.OnAccessibleAction(ids[chosen]);
      } else {
        if (!in.Number(&a)) return false;
        dlg.OnAccessibleAction(a);
      }
      return true;
    }
    case kClose:
    case kKindCount:
      host.Close();
      return true;
  }
  return false;
}

[[noreturn]] void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

ShippedFiles Artwork() { return ShippedFiles{ZORVAN_SOURCE_DIR "/res/image/", "", {}, "", ""}; }

// The game's pictures, each decoded on its first request; the originals stay unchanged, as a
// dialog premultiplies the copy it gets.
class DecodedOnce {
 public:
  std::unique_ptr<ATCImageImage> Copy(const char* fileName) {
    auto found = pictures_.find(fileName);
    if (found == pictures_.end()) {
      found = pictures_.emplace(fileName, ATCImageImage(Artwork().ImageFolder + fileName)).first;
    }
    return std::make_unique<ATCImageImage>(found->second.Copy());
  }

 private:
  std::map<std::string, ATCImageImage> pictures_;
};

// One for the whole process: what it holds is decoded once and never an input's leak.
DecodedOnce& Pictures() {
  static DecodedOnce pictures;
  return pictures;
}

// One dialog's pictures, as copies from the process's decoded ones.
class CopiedPictures : public PictureSource {
 public:
  std::unique_ptr<ATCImageImage> Load(const char* fileName) override {
    return Pictures().Copy(fileName);
  }
};

}  // namespace

// Draws every screen once, so that the font caches and the decoded pictures are full before the
// first input: what they gather lives for the whole process and is not an input's leak.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  TestWindowHost host;
  CZorvanDlg dlg(&host, Artwork(), std::make_unique<CopiedPictures>());
  host.Open(dlg);
  host.PaintWindow();
  dlg.OnNewGame(nullptr, nullptr);
  host.PaintPending();
  dlg.OnLevelChosen(dlg.Control("level3"), nullptr);
  host.PaintPending();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestWindowHost host;
  CZorvanDlg dlg(&host, Artwork(), std::make_unique<CopiedPictures>());
  host.Open(dlg);
  host.PaintWindow();
  Reader in(data, size);
  while (!host.Ended() && Deliver(in, host, dlg)) {
    const std::string broken = CheckInvariants(*dlg.Board().State);
    if (!broken.empty()) Broken("position", broken);
    const std::string_view active = dlg.ActiveScreenId();
    if (active != "menu" && active != "levels" && active != "game") {
      Broken("active screen", "none of the three");
    }
  }
  return 0;
}
