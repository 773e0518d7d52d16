// The .mo reader: a hostile or truncated file must leave the game in English, never read past
// the bytes it was handed.
#include "platform/MessageCatalogue.h"

#include <cctype>
#include <cstddef>
#include <utility>

namespace platform {

// Recursive descent over the C operators a plural expression may use, by precedence.
class PluralParser {
 public:
  explicit PluralParser(std::string_view text) : m_Text(text) {}

  // Succeeds only if the whole text is one expression, so trailing characters refuse it. Parsing
  // starts at m_At and never rewinds it, so a parser serves for one Run. "n != 1" becomes node 0
  // for n, node 1 for the number and node 2 for the comparison, which is the root.
  std::optional<PluralRule> Run() {
    PluralRule rule;
    m_Rule = &rule;
    const int root = Conditional(0);
    Skip();
    if (root < 0 || m_At != m_Text.size()) return std::nullopt;
    rule.m_Root = root;
    return rule;
  }

 private:
  // Deeper than any real rule: a hostile header cannot exhaust the stack.
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxNodes = 256;

  void Skip() {
    while (m_At < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_At]))) ++m_At;
  }
  bool Take(std::string_view token) {
    Skip();
    if (m_Text.substr(m_At, token.size()) != token) return false;
    m_At += token.size();
    return true;
  }
  // Appends a node and returns its index, or -1 on failure. A failed operand arrives here as -1
  // and is passed on, so callers can nest calls without checking each one. Operands are added
  // before their operator, so a child's index is always below its parent's and Evaluate cannot
  // loop.
  int Add(char op, char op2, int a, int b = -1, int c = -1, unsigned long value = 0) {
    if (a < 0 || (op == '?' && (b < 0 || c < 0)) || (op2 != 0 && b < 0)) return -1;
    // Evaluation recurses as deep as the tree: a few nodes are all a real rule needs.
    if (m_Rule->m_Nodes.size() >= kMaxNodes) return -1;
    m_Rule->m_Nodes.push_back({op, op2, value, a, b, c});
    return static_cast<int>(m_Rule->m_Nodes.size() - 1);
  }

  int Conditional(int depth) {
    if (depth > kMaxDepth) return -1;
    const int test = Binary(0, depth);
    // Without a "?" this level adds nothing and hands the test on, failed or not.
    if (test < 0 || !Take("?")) return test;
    const int yes = Conditional(depth + 1);
    if (!Take(":")) return -1;
    // Recursing for the last branch makes the operator group to the right: "a ? 0 : b ? 1 : 2"
    // reads as "a ? 0 : (b ? 1 : 2)".
    return Add('?', 0, test, yes, Conditional(depth + 1));
  }

  // Levels from loosest to tightest; a two-letter operator is listed before its one-letter prefix.
  int Binary(int level, int depth) {
    static const std::vector<std::vector<std::string_view>> kLevels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == static_cast<int>(kLevels.size())) return Unary(depth);
    // Operands come from the next tighter level, and the loop folds each result into left, so
    // equal operators group to the left: 9 - 3 - 2 is (9 - 3) - 2, which is 4.
    int left = Binary(level + 1, depth);
    for (bool more = true; more && left >= 0;) {
      more = false;
      for (const std::string_view op : kLevels[static_cast<std::size_t>(level)]) {
        Skip();
        // "!" alone is unary, and "|" or "&" alone no operator of these rules: neither matches.
        if (m_Text.substr(m_At, op.size()) != op) continue;
        m_At += op.size();
        // A one-letter operator gets a blank as its second letter. Being non-zero, it makes Add
        // insist on a right operand.
        left = Add(op[0], op.size() > 1 ? op[1] : ' ', left, Binary(level + 1, depth + 1));
        more = true;
        break;
      }
    }
    return left;
  }

  int Unary(int depth) {
    if (depth > kMaxDepth) return -1;
    // Stored as '~' because '!' is the first letter of "!=" and Evaluate tells binary operators
    // apart by that letter.
    if (Take("!")) return Add('~', 0, Unary(depth + 1));
    if (Take("(")) {
      const int inner = Conditional(depth + 1);
      return Take(")") ? inner : -1;
    }
    // The 0 stands in for an operand, since Add refuses a negative one; Evaluate never follows it
    // for a leaf.
    if (Take("n")) return Add('n', 0, 0);
    Skip();
    if (m_At >= m_Text.size() || !std::isdigit(static_cast<unsigned char>(m_Text[m_At]))) return -1;
    unsigned long value = 0;
    while (m_At < m_Text.size() && std::isdigit(static_cast<unsigned char>(m_Text[m_At]))) {
      // Tested before the next digit is added, so the largest value that can result is 1000000009,
      // which fits an unsigned long of 32 bits.
      if (value > 100000000) return -1;
      value = value * 10 + static_cast<unsigned long>(m_Text[m_At++] - '0');
    }
    return Add('#', 0, 0, -1, -1, value);
  }

  std::string_view m_Text;
  std::size_t m_At = 0;
  PluralRule* m_Rule = nullptr;
};

std::optional<PluralRule> PluralRule::Parse(std::string_view expression) {
  return PluralParser(expression).Run();
}

unsigned long PluralRule::FormFor(unsigned long count) const {
  // A rule without nodes has no root to evaluate, so it gives form 0.
  return m_Nodes.empty() ? 0 : Evaluate(m_Root, count);
}

unsigned long PluralRule::Evaluate(int index, unsigned long n) const {
  const Node& node = m_Nodes[static_cast<std::size_t>(index)];
  switch (node.op) {
    case 'n':
      return n;
    case '#':
      return node.value;
    case '~':
      return Evaluate(node.a, n) == 0 ? 1 : 0;
    case '?':
      return Evaluate(node.a, n) != 0 ? Evaluate(node.b, n) : Evaluate(node.c, n);
    default:
      break;
  }
  // The left side is needed by every binary operator; the right one waits until || and && have had
  // their chance to stop early.
  const unsigned long a = Evaluate(node.a, n);
  // Both sides of || and && only where C would evaluate them: a division by zero stays unseen.
  if (node.op == '|') return a != 0 || Evaluate(node.b, n) != 0 ? 1 : 0;
  if (node.op == '&') return a != 0 && Evaluate(node.b, n) != 0 ? 1 : 0;
  const unsigned long b = Evaluate(node.b, n);
  // Also true for "==" and "!=", but only the '<' and '>' cases look at it.
  const bool orEqual = node.op2 == '=';
  switch (node.op) {
    case '=':
      return a == b ? 1 : 0;
    case '!':
      return a != b ? 1 : 0;
    case '<':
      return (orEqual ? a <= b : a < b) ? 1 : 0;
    case '>':
      return (orEqual ? a >= b : a > b) ? 1 : 0;
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    case '/':
      // Dividing by zero would be undefined and the rule comes from the file, so the result is 0
      // instead; the remainder below does the same.
      return b == 0 ? 0 : a / b;
    case '%':
      return b == 0 ? 0 : a % b;
    default:
      return 0;
  }
}

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// Read checks this size first, which is why it can dereference the header words at 4 to 16 without
// testing them.
constexpr std::size_t kHeaderSize = 28;

struct Reader {
  std::string_view bytes;
  bool bigEndian = false;

  // Assembles four bytes in the file's byte order, independent of the machine's own and of
  // alignment. The bytes DE 12 04 95 give 0x950412de when bigEndian is false. The position is 64
  // bits wide so that sums of 32-bit offsets from the file cannot wrap past the bounds check.
  std::optional<std::uint32_t> Word(std::uint64_t at) const {
    if (at + 4 > bytes.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes[at + static_cast<std::uint64_t>(i)]);
      const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
      value |= static_cast<std::uint32_t>(byte) << shift;
    }
    return value;
  }

  // Entry i of the table at table: a length and an offset, the string ending in its own NUL.
  std::optional<std::string_view> String(std::uint32_t table, std::uint32_t i) const {
    const std::uint64_t entry = static_cast<std::uint64_t>(table) + 8ULL * i;
    const auto length = Word(entry);
    const auto offset = Word(entry + 4);
    if (!length || !offset) return std::nullopt;
    const std::uint64_t end = static_cast<std::uint64_t>(*offset) + *length;
    // The length leaves out the closing NUL, so end is that NUL's own position and must lie inside
    // the bytes. NULs within the string are allowed: they separate plural forms.
    if (end >= bytes.size() || bytes[end] != '\0') return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

// The value of the header line "name: value", or nothing.
std::optional<std::string_view> HeaderField(std::string_view header, std::string_view name) {
  for (std::size_t at = 0; at < header.size();) {
    std::size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(at, end - at);
    // The line must be longer than the name, which keeps the look at the colon in range. The name
    // is matched with its exact case, and the value keeps its leading blank for Setting to trim.
    if (line.size() > name.size() && line.substr(0, name.size()) == name &&
        line[name.size()] == ':') {
      return line.substr(name.size() + 1);
    }
    at = end + 1;
  }
  return std::nullopt;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters because tolower is undefined for negative values, which bytes above 127 are
  // where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// The value of "key=value" among the field's ';'-separated settings, or nothing.
std::optional<std::string_view> Setting(std::string_view field, std::string_view key) {
  for (std::size_t at = 0; at < field.size();) {
    std::size_t end = field.find(';', at);
    if (end == std::string_view::npos) end = field.size();
    const std::string_view part = Trim(field.substr(at, end - at));
    if (part.substr(0, key.size()) == key) {
      const std::string_view rest = Trim(part.substr(key.size()));
      // Requiring '=' right after the key rejects longer words that merely begin with it. Only
      // this first '=' is consumed, so "plural=n==1" yields "n==1".
      if (!rest.empty() && rest.front() == '=') return Trim(rest.substr(1));
    }
    at = end + 1;
  }
  return std::nullopt;
}

// Cuts at every NUL and always returns at least one part, even for empty text, so Find may call
// front() on what is stored. Two NULs make three parts, some perhaps empty.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\0', at);
    parts.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(std::string_view bytes) {
  Reader reader{bytes};
  if (bytes.size() < kHeaderSize) return std::nullopt;
  // The byte order is found by trial: if the magic number does not match one way, all later words
  // are read the other way, provided it matches then.
  if (reader.Word(0) != kMagic) {
    reader.bigEndian = true;
    if (reader.Word(0) != kMagic) return std::nullopt;
  }
  // Major revisions 0 and 1 share the tables read here; a later one would not.
  const std::uint32_t revision = *reader.Word(4);
  if ((revision >> 16) > 1) return std::nullopt;
  const std::uint32_t count = *reader.Word(8);
  const std::uint32_t originals = *reader.Word(12);
  const std::uint32_t translations = *reader.Word(16);
  for (const std::uint32_t table : {originals, translations}) {
    // Both tables must fit whole, which also bounds the loop below by the size of the file,
    // whatever count claims.
    if (static_cast<std::uint64_t>(table) + 8ULL * count > bytes.size()) return std::nullopt;
  }

  std::unordered_map<std::string, std::vector<std::string>> messages;
  std::optional<std::string_view> header;
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto original = reader.String(originals, i);
    const auto translation = reader.String(translations, i);
    if (!original || !translation) return std::nullopt;
    // The entry with the empty original carries the catalogue's header rather than a message; the
    // first one counts.
    if (original->empty()) {
      if (!header) header = *translation;
      continue;
    }
    // A plural message's original is its singular, a NUL, then its plural.
    const bool plural = original->find('\0') != std::string_view::npos;
    const std::string singular(original->substr(0, original->find('\0')));
    // emplace keeps the first entry when a singular occurs twice.
    messages.emplace(singular, plural ? Split(*translation)
                                      : std::vector<std::string>{std::string(*translation)});
  }

  // Without a header gettext takes English's rule: one form for 1, another for the rest.
  std::string_view rule = "n != 1";
  unsigned long forms = 2;
  if (header) {
    if (const auto type = HeaderField(*header, "Content-Type")) {
      const auto charset = Setting(*type, "charset");
      // The game converts from UTF-8 only; ASCII is a part of it.
      if (charset && Lower(*charset) != "utf-8" && Lower(*charset) != "ascii") return std::nullopt;
    }
    if (const auto field = HeaderField(*header, "Plural-Forms")) {
      const auto number = Setting(*field, "nplurals");
      const auto expression = Setting(*field, "plural");
      // At most three digits, so forms stays at 999 or below and cannot overflow.
      if (!number || !expression || number->empty() || number->size() > 3) return std::nullopt;
      forms = 0;
      for (const char c : *number) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        forms = forms * 10 + static_cast<unsigned long>(c - '0');
      }
      if (forms == 0) return std::nullopt;
      rule = *expression;
    }
  }
  auto parsed = PluralRule::Parse(rule);
  // An unreadable rule refuses the whole catalogue, messages without plurals included.
  if (!parsed) return std::nullopt;
  MessageCatalogue catalogue(std::move(*parsed), forms);
  // The messages and the parsed rule are copies, so the catalogue does not depend on bytes once
  // Read returns.
  catalogue.m_Messages = std::move(messages);
  return catalogue;
}

const std::string* MessageCatalogue::Find(std::string_view english) const {
  const auto found = m_Messages.find(std::string(english));
  // For a plural message this is its first form. The pointer leads into the catalogue's own map,
  // so it must not outlive the catalogue.
  return found == m_Messages.end() ? nullptr : &found->second.front();
}

const std::string* MessageCatalogue::FindPlural(std::string_view one, unsigned long count) const {
  const auto found = m_Messages.find(std::string(one));
  if (found == m_Messages.end()) return nullptr;
  // A rule that names a form the catalogue lacks leaves the English, as gettext does.
  const unsigned long form = m_Rule.FormFor(count);
  // The form has to pass both the declared number and the texts really present: with two forms
  // declared but one text stored, form 1 gives nullptr.
  if (form >= m_Forms || form >= found->second.size()) return nullptr;
  return &found->second[form];
}

std::vector<std::string> CatalogueNamesFor(std::string_view language) {
  std::vector<std::string> parts;
  // The <= lets even an empty name yield one part, so parts.front() exists; the length check then
  // turns it away.
  for (std::size_t at = 0; at <= language.size();) {
    std::size_t end = language.find_first_of("-_", at);
    if (end == std::string_view::npos) end = language.size();
    parts.push_back(Lower(language.substr(at, end - at)));
    at = end + 1;
  }
  const std::string& primary = parts.front();
  if (primary.size() < 2 || primary.size() > 3) return {};
  for (const char c : primary) {
    if (c < 'a' || c > 'z') return {};
  }
  std::string script;
  std::string region;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // A script counts only ahead of the region. Parts of other lengths are ignored.
    if (parts[i].size() == 4 && script.empty() && region.empty()) script = parts[i];
    if ((parts[i].size() == 2 || parts[i].size() == 3) && region.empty()) region = parts[i];
  }
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (primary == "zh") {
    // A script, when given, outweighs the region: "zh-Hans-HK" is Simplified, while "zh-HK" is
    // Traditional by its region alone.
    const bool traditional =
        script == "hant" ||
        (script.empty() && (region == "TW" || region == "HK" || region == "MO"));
    if (!traditional) return {"zh_CN"};
    if (region.empty() || region == "TW") return {"zh_TW"};
    // "zh-Hant-HK" gives zh_HK, then zh_TW as the fallback.
    return {"zh_" + region, "zh_TW"};
  }
  if (region.empty()) return {primary};
  // "fr-FR" gives fr_FR, then plain fr.
  return {primary + "_" + region, primary};
}

}  // namespace platform
