// A compiled message catalogue, as msgfmt writes it (gettext's .mo format), read from its bytes
// where the system has no gettext of its own; and which catalogue a display language wants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The header's plural=... expression, the C subset gettext allows, evaluated for a count.
class PluralRule {
 public:
  // Empty when the text is no such expression.
  static std::optional<PluralRule> Parse(std::string_view expression);
  unsigned long FormFor(unsigned long count) const;

 private:
  struct Node {
    // 'n', '#' (a number), '?', '~' (not), or a binary operator's letters: '<' and '=' for <=.
    char op;
    char op2;
    unsigned long value;
    int a, b, c;
  };
  unsigned long Evaluate(int node, unsigned long count) const;
  std::vector<Node> m_Nodes;
  int m_Root = 0;
  friend class PluralParser;
};

class MessageCatalogue {
 public:
  // Empty when the bytes are no well-formed catalogue in UTF-8: every offset is checked first.
  static std::optional<MessageCatalogue> Read(std::string_view bytes);

  // The translation, in UTF-8, or nullptr when the catalogue has none.
  const std::string* Find(std::string_view english) const;
  // The form for count of the message whose singular is one, or nullptr when it has none.
  const std::string* FindPlural(std::string_view one, unsigned long count) const;

 private:
  MessageCatalogue(PluralRule rule, unsigned long forms)
      : m_Rule(std::move(rule)), m_Forms(forms) {}
  // By the English singular; a plural message keeps one text per form.
  std::unordered_map<std::string, std::vector<std::string>> m_Messages;
  PluralRule m_Rule;
  unsigned long m_Forms;
};

// The catalogue names to look for, best first, for a display language as Windows names it
// ("zh-CN", "zh-Hans-HK", "fr-FR"): Simplified Chinese of every region is zh_CN, Traditional is
// never that. Nothing for a name that is no language.
std::vector<std::string> CatalogueNamesFor(std::string_view language);

}  // namespace platform
