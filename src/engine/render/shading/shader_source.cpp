/*
 * Turns the text of a shader into a ShaderSource, one line at a time. A line that starts with '@'
 * goes to the directive readers, which fill in properties, tags, keywords and render state. Other
 * lines become code for the vertex stage, the fragment stage or both, as the current section says.
 * Included files run through the same line reader, so their code and directives land where the
 * include stands. What comes before the first @pass gathers in a shared pass, and each @pass
 * starts as a copy of it.
 */
#include "engine/render/shading/shader_source.h"

#include <algorithm>

#include "engine/base/text.h"

namespace waystone {
namespace {

using Words = std::span<const std::string>;
using Names = std::span<const std::string_view>;

/// Bounds what includes that include each other many times can add up to.
constexpr int c_MaxLines = 100'000;
constexpr size_t c_MaxIncludeDepth = 32;

// In the order of the enums of render_state.h.
constexpr std::string_view c_BlendModes[] = {"Zero",
                                             "One",
                                             "DstColor",
                                             "SrcColor",
                                             "OneMinusDstColor",
                                             "SrcAlpha",
                                             "OneMinusSrcColor",
                                             "DstAlpha",
                                             "OneMinusDstAlpha",
                                             "SrcAlphaSaturate",
                                             "OneMinusSrcAlpha"};
// ToNumber returns a word's place in its table as the value of the setting, so "LessEqual" is 4.
// Moving an entry changes what shaders mean.
constexpr std::string_view c_Comparisons[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                              "Greater",  "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view c_StencilOps[] = {
    "Keep",   "Zero",          "Replace",      "IncrementSaturate", "DecrementSaturate",
    "Invert", "IncrementWrap", "DecrementWrap"};
constexpr std::string_view c_CullModes[] = {"Off", "Front", "Back"};
constexpr std::string_view c_Switch[] = {"Off", "On"};
// The place of a name is also its bit mask, with A = 1, B = 2, G = 4 and R = 8: "RGA" stands at 8
// + 4 + 1 = 13.
constexpr std::string_view c_ColorMasks[] = {"None", "A",  "B",  "BA",  "G",  "GA",  "GB",  "GBA",
                                             "R",    "RA", "RB", "RBA", "RG", "RGA", "RGB", "RGBA"};
constexpr std::string_view c_DefaultTextures[] = {"white", "black", "gray", "clear", "bump"};

// ToQueue matches these as prefixes. No name begins another, so their order does not matter.
constexpr std::pair<std::string_view, int> c_Queues[] = {{"Background", RenderQueue::c_Background},
                                                         {"Geometry", RenderQueue::c_Geometry},
                                                         {"AlphaTest", RenderQueue::c_AlphaTest},
                                                         {"Transparent", RenderQueue::c_Transparent},
                                                         {"Overlay", RenderQueue::c_Overlay}};

/// A directive whose words fill the settings from `first` on.
struct StateDirective {
  std::string_view name;
  RenderState::Setting first;
  size_t fewestWords;
  // One entry for each setting, so its size is also the most words allowed. An empty entry takes
  // numbers only.
  std::vector<Names> vocabularies;
};

// The words of a directive go to consecutive settings, so those of one row must stay adjacent and
// in this order in RenderState::Setting. "stencil", for one, fills five settings from StencilRef
// on.
const StateDirective c_StateDirectives[] = {
    {"blend", RenderState::SrcBlend, 2, {c_BlendModes, c_BlendModes, c_BlendModes, c_BlendModes}},
    {"zwrite", RenderState::DepthWrite, 1, {c_Switch}},
    {"ztest", RenderState::DepthTest, 1, {c_Comparisons}},
    {"cull", RenderState::Cull, 1, {c_CullModes}},
    {"colormask", RenderState::ColorMask, 1, {c_ColorMasks}},
    {"offset", RenderState::OffsetFactor, 2, {{}, {}}},
    {"stencil", RenderState::StencilRef, 2, {{}, c_Comparisons, c_StencilOps, {}, {}}},
};

/// Split at blanks, except between double quotes, and up to a comment.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  // A comment is looked for only where a word would begin, so "//" inside a word or between quotes
  // is kept.
  while (!(line = Trim(line)).empty() && !line.starts_with("//")) {
    const bool isQuoted = line.front() == '"';
    const size_t end = isQuoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
    if (end == line.npos) throw Error("the closing quote is missing");
    // isQuoted counts as 0 or 1 here and skips the quotes. For "a b" in quotes, end is 4: three
    // characters are taken from place 1, and five are removed from the line.
    words.emplace_back(line.substr(isQuoted, end - isQuoted));
    line.remove_prefix(end + isQuoted);
  }
  return words;
}

void ExpectWords(Words words, size_t fewest, size_t most) {
  if (words.size() < fewest) throw Error("expected at least {0} values, got {1}", fewest, words.size());
  if (words.size() > most) throw Error("expected at most {0} values, got {1}", most, words.size());
}

/// A whole number, or the place of a word among `names`.
int ToNumber(const std::string& word, Names names = {}) {
  // Names are tried first, but a plain number is accepted even where there are names: for @ztest,
  // both "Equal" and "3" give 3.
  if (const auto found = std::ranges::find(names, word); found != names.end()) {
    return static_cast<int>(found - names.begin());
  }
  if (const std::optional<int> number = ParseInt(word)) return *number;
  throw Error("\"{0}\" is not a value here", word);
}

/// "2450", "Transparent" or "Geometry+10".
int ToQueue(const std::string& word) {
  for (const auto& [name, queue] : c_Queues) {
    if (!word.starts_with(name)) continue;
    std::string offset = word.substr(name.size());
    // Only a plus sign is dropped. A minus sign stays with the digits, so that "Geometry-10"
    // counts down from the queue.
    if (offset.starts_with('+')) offset.erase(0, 1);
    // The sum is made in 64 bits, where it cannot overflow, before Saturate brings it back to an
    // int.
    return Saturate(int64_t{queue} + (offset.empty() ? 0 : ToNumber(offset)));
  }
  return ToNumber(word);
}

// Good for a single Parse, which moves the result out. It keeps only a reference to the includer,
// which must outlive it.
class Parser {
 public:
  explicit Parser(const ShaderSource::Includer& include) : m_Include(include) {}

  ShaderSource Parse(std::string_view text, const std::string& fileName) {
    // The main file is numbered first and so is file 0 in the #line directives.
    ReadFile(text, NumberOf(fileName));
    // Checked after all the text is read, because @shader may stand on any line, even in an
    // include.
    if (m_Source.name.empty()) throw Error("{0}: @shader is missing", fileName);
    if (m_Source.passes.empty()) m_Source.passes.push_back(m_Shared);
    return std::move(m_Source);
  }

 private:
  enum class Section { Both, Vertex, Fragment };

  // Where code and pass settings go: the shared pass until the first @pass, then the latest one. A
  // later pass never sees what was written into an earlier one.
  ShaderSource::Pass& pass() { return m_Source.passes.empty() ? m_Shared : m_Source.passes.back(); }

  // The same name gives the same number each time, which the include guards and the search for
  // open files rely on.
  size_t NumberOf(const std::string& file) {
    const size_t number = std::ranges::find(m_Source.files, file) - m_Source.files.begin();
    if (number == m_Source.files.size()) m_Source.files.push_back(file);
    return number;
  }

  void ReadFile(std::string_view text, size_t file) {
    m_OpenFiles.push_back(file);
    // A byte order mark would keep an '@' on the first line from being seen as its first
    // character.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
      ++lineNumber;
      try {
        ReadLine(Trim(line), file, lineNumber);
      } catch (const Error& error) {
        // An error from an include passes through here once for each open file, so the message
        // lists the chain of includes, outermost first.
        throw Error("{0}:{1}: {2}", m_Source.files[file], lineNumber, error.what());
      }
    }
    m_OpenFiles.pop_back();
  }

  void ReadLine(std::string_view line, size_t file, int lineNumber) {
    // Counts the lines of all files together, and those of a repeated include each time it is
    // read.
    if (++m_LinesRead > c_MaxLines) throw Error("the shader is longer than {0} lines", c_MaxLines);
    if (line.starts_with('@')) return ReadDirective(SplitWords(line));
    // Includes are followed without a look at the #if around them; the preprocessor later drops
    // the branches it does not want.
    if (line.starts_with("#include")) return Include(SplitWords(line));
    // Every line says where it is from: the preprocessor may skip any run of them.
    if (!m_LineGoesOn) AddCode(Format("#line {0} {1}", lineNumber, file));
    AddCode(line);
    // A #line put between a line that ends in a backslash and its continuation would become part
    // of that line, so the next one is held back.
    m_LineGoesOn = line.ends_with('\\');
  }

  void AddCode(std::string_view line) {
    if (m_Section != Section::Fragment) pass().vertexCode.append(line).push_back('\n');
    if (m_Section != Section::Vertex) pass().fragmentCode.append(line).push_back('\n');
  }

  void Include(Words words) {
    ExpectWords(words.subspan(1), 1, 1);
    const size_t file = NumberOf(words[1]);
    // A file that is still being read is skipped silently, which ends circular includes.
    if (std::ranges::find(m_OpenFiles, file) != m_OpenFiles.end()) return;
    // The main file counts too, so at most 31 includes can be open inside one another.
    if (m_OpenFiles.size() >= c_MaxIncludeDepth) throw Error("includes are nested too deep");
    // A repeated include is written out again and left to the preprocessor to skip. Dropping it
    // here would lose the code if the first copy stood in another pass or stage, or in a branch
    // that is not compiled.
    AddCode(Format("#ifndef INCLUDED_FILE_{0}\n#define INCLUDED_FILE_{0}", file));
    ReadFile(m_Include(words[1]), file);
    AddCode("#endif");
  }

  void ReadDirective(Words line) {
    const std::string name = line[0].substr(1);
    const Words words = line.subspan(1);
    if (ReadStructure(name, words)) return;
    // Each reader returns false for a name it does not know, and throws if the name is its own but
    // the words are wrong.
    if (ReadProperty(name, words) || ReadShaderFact(name, words) || ReadPassFact(name, words)) return;
    throw Error("@{0} is not a directive", name);
  }

  bool ReadStructure(const std::string& name, Words words) {
    if (name != "pass" && name != "vertex" && name != "fragment") return false;
    if (m_OpenFiles.size() > 1) throw Error("@{0} cannot stand in an included file", name);
    ExpectWords(words, 0, name == "pass" ? 1 : 0);
    // A new pass goes back to code for both stages, whatever section the pass before it ended in.
    m_Section = name == "pass" ? Section::Both : name == "vertex" ? Section::Vertex : Section::Fragment;
    if (name == "pass") m_Source.passes.emplace_back(m_Shared).name = words.empty() ? "" : words[0];
    return true;
  }

  bool ReadProperty(const std::string& kind, Words words) {
    if (kind == "texture") {
      ExpectWords(words, 1, 2);
      const std::string fallback = words.size() > 1 ? words[1] : "white";
      if (std::ranges::count(c_DefaultTextures, fallback) == 0)
        throw Error("\"{0}\" is not a default texture", fallback);
      m_Source.properties.push_back({words[0], {}, fallback});
      return true;
    }
    if (kind != "float" && kind != "vector" && kind != "color") return false;
    std::array<float, 4> values{};
    // A colour left incomplete stays at 1 in the missing parts: "@color Tint 1 0 0" is opaque.
    // Missing parts of a vector or float are 0.
    if (kind == "color") values.fill(1);
    ExpectWords(words, 1, kind == "float" ? 2 : 1 + values.size());
    for (size_t i = 1; i < words.size(); ++i) {
      const std::optional<float> number = ParseFloat(words[i]);
      if (!number) throw Error("\"{0}\" is not a number", words[i]);
      values[i - 1] = *number;
    }
    m_Source.properties.push_back({words[0], {values[0], values[1], values[2], values[3]}, std::nullopt});
    return true;
  }

  bool ReadShaderFact(const std::string& name, Words words) {
    if (name == "shader") {
      ExpectWords(words, 1, 1);
      m_Source.name = words[0];
    } else if (name == "queue") {
      ExpectWords(words, 1, 1);
      m_Source.queue = ToQueue(words[0]);
    } else if (name == "tag") {
      ExpectWords(words, 2, 2);
      m_Source.tags[words[0]] = words[1];
    } else if (name == "keywords") {
      // Only the room that is left may be used: after 30 keywords, two more. The total thus never
      // exceeds c_MaxKeywords, and the subtraction cannot wrap.
      ExpectWords(words, 1, ShaderSource::c_MaxKeywords - m_Source.keywords.size());
      m_Source.keywords.insert(m_Source.keywords.end(), words.begin(), words.end());
    } else if (name == "lod") {
      ExpectWords(words, 1, SIZE_MAX);
      // Removes the default level 0, or the levels of an earlier @lod.
      m_Source.levels.clear();
      for (const std::string& word : words) m_Source.levels.push_back(ToNumber(word));
      std::ranges::sort(m_Source.levels, std::greater());
    } else {
      return false;
    }
    return true;
  }

  bool ReadPassFact(const std::string& name, Words words) {
    if (name == "minlod") {
      ExpectWords(words, 1, 1);
      pass().minimumLevel = ToNumber(words[0]);
      return true;
    }
    if (name == "replaces") {
      // Replaces the list copied from the shared pass instead of adding to it.
      pass().replaces.assign(words.begin(), words.end());
      return true;
    }
    const auto* directive = std::ranges::find(c_StateDirectives, name, &StateDirective::name);
    if (directive == std::end(c_StateDirectives)) return false;
    ReadState(*directive, words);
    return true;
  }

  void ReadState(const StateDirective& directive, Words words) {
    ExpectWords(words, directive.fewestWords, directive.vocabularies.size());
    // Without factors of its own, alpha is blended like the colours.
    const size_t count =
        directive.first == RenderState::SrcBlend ? directive.vocabularies.size() : words.size();
    for (size_t i = 0; i < count; ++i) {
      const auto setting = static_cast<RenderState::Setting>(directive.first + i);
      // Only blend gets past its own words, and it has at least two. "@blend SrcAlpha One" reads
      // word 0 again for setting 2 and word 1 for setting 3.
      const std::string& word = words[i < words.size() ? i : i - 2];
      // The last word on a setting wins. Without this, a property named in the shared pass would
      // still drive a setting that the pass gives a fixed value.
      std::erase_if(pass().drivenSettings, [&](const auto& driven) { return driven.first == setting; });
      if (word.starts_with('[') && word.ends_with(']')) {
        pass().drivenSettings.emplace_back(setting, word.substr(1, word.size() - 2));
      } else {
        pass().state.Set(setting, ToNumber(word, directive.vocabularies[i]));
      }
    }
  }

  const ShaderSource::Includer& m_Include;
  ShaderSource m_Source;
  /// What stands before the first pass, and so begins each of them.
  ShaderSource::Pass m_Shared;
  Section m_Section = Section::Both;
  // The files being read, outermost first. An error leaves entries behind, which does no harm as
  // it also ends the parse.
  std::vector<size_t> m_OpenFiles;
  int m_LinesRead = 0;
  bool m_LineGoesOn = false;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, const std::string& fileName,
                                 const Includer& include) {
  return Parser(include).Parse(text, fileName);
}

}  // namespace waystone
