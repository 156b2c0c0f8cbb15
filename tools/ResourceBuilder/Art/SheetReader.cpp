/*
 * Expands XML sheets into SVG text and hands the resulting pictures, aliases and painter calls to
 * the gallery. Expand chooses a handler by element name, and the handlers call ExpandChildren to
 * go deeper. The state of m_svg tells the two modes apart: it is empty outside a picture and
 * collects text inside one, between the start and end of Capture. Parts, shapes and top-level
 * variables live in m_library, which Read restores after its sheet and ReadShared leaves changed.
 */
#include "tools/ResourceBuilder/Art/SheetReader.h"

#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Art/SvgPictures.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace Resources {
namespace {

// Bounds the recursion of parts that use themselves, directly or through others.
constexpr int kMaxPartDepth = 32;
constexpr int kMaxLoopBound = 100'000;
constexpr int kButtonStateCount = 4;
// AddPictures rejects an attribute that is not in this list, so a new one must be added here as
// well as read.
constexpr std::string_view kPictureAttributes[] = {"id",    "name",   "size", "frames", "states", "nine",
                                                   "three", "offset", "trim", "store",  "file"};
const std::map<std::string, Storage> kStorages = {
    {"zlib", Storage::kZlib}, {"lzma", Storage::kLzma}, {"png", Storage::kPng}};

/// "2..4", "a b c" or "a b|c d".
std::vector<std::string> ParseLoopValues(const std::string& text, const Origin& origin)
{
    // "2..4" gives 2, 3 and 4, while "4..2" gives an empty list and so no passes. Without a number
    // before the dots the text is a plain list. With a '|' the items may contain spaces, so "a b|c
    // d" has two.
    const size_t dots = text.find("..");
    if (dots == text.npos || !TryParseNumber(text.substr(0, dots)))
        return text.find('|') == text.npos ? Split(text) : Split(text, "|");

    std::vector<std::string> values;
    const int64_t last = ParseInteger(text.substr(dots + 2), origin, -kMaxLoopBound, kMaxLoopBound);
    for (int64_t i = ParseInteger(text.substr(0, dots), origin, -kMaxLoopBound, kMaxLoopBound); i <= last; ++i)
        values.push_back(std::to_string(i));
    return values;
}

/// The ids named by `url(#id)` and `href="#id"`.
std::vector<std::string> FindReferences(std::string_view svg)
{
    std::vector<std::string> ids;
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = 0; (at = svg.find(opening, at)) != svg.npos;) {
            at += opening.size();
            // The id ends at the closing bracket or quote, whichever comes first. Repeated ids are
            // kept, as DefinitionsFor filters them.
            ids.emplace_back(svg.substr(at, svg.find_first_of(")\"", at) - at));
        }
    }
    return ids;
}

}  // namespace

SheetReader::SheetReader(Gallery& gallery, const Cache& cache) : m_gallery(gallery), m_cache(cache) {}

SheetReader::~SheetReader() = default;

void SheetReader::ReadShared(const fs::path& path)
{
    // The parsed document is kept because the library's parts point at elements inside it. Its
    // path is recorded before anything is expanded, since OriginOf looks it up for error messages.
    const auto& document = m_documents.emplace_back(ParseXml(ReadFile(path), path));
    m_fileNames[document.get()] = path;
    ExpandChildren(*document->RootElement(), m_library.scope);
}

void SheetReader::Read(const fs::path& path)
{
    // The sheet sees the shared library and may add to it or override it, but its changes end with
    // it. The next sheet starts from the shared state again.
    Library shared = m_library;
    ReadShared(path);
    m_library = std::move(shared);
}

// Siblings share one scope, so a variable set by one element is visible to those after it. Text
// outside a picture is dropped. Inside one it is interpolated first and escaped afterwards, so
// that a variable's value may hold characters special to XML.
void SheetReader::ExpandChildren(const Element& parent, Scope& scope)
{
    for (const auto* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (const Element* element = node->ToElement())
            Expand(*element, scope);
        else if (node->ToText() && m_svg)
            *m_svg += EscapeXml(m_expressions.Interpolate(node->Value(), scope, OriginOf(parent)));
    }
}

void SheetReader::Expand(const Element& element, Scope& scope)
{
    using Handlers = std::map<std::string_view, void (SheetReader::*)(const Element&, Scope&)>;
    static const Handlers kAnywhere = {
        {"let", &SheetReader::ExpandLet},
        {"for", &SheetReader::ExpandFor},
        {"if", &SheetReader::ExpandIf},
        {"children", &SheetReader::ExpandCallerContent},
    };
    static const Handlers kOutsidePictures = {
        {"part", &SheetReader::DefinePart},     {"defs", &SheetReader::DefineShapes},
        {"picture", &SheetReader::AddPictures}, {"alias", &SheetReader::AddAlias},
        {"painter", &SheetReader::RunPainter},
    };

    // The order of the tests matters. Control elements work in both modes, and a capital marks a
    // part before any SVG name is considered. A "defs" outside a picture adds to the library,
    // while one inside is copied as plain SVG. The other outside elements are refused inside a
    // picture, and unknown names are refused outside one.
    const std::string name = element.Name();
    if (kAnywhere.contains(name))
        (this->*kAnywhere.at(name))(element, scope);
    else if (std::isupper(static_cast<unsigned char>(name[0])))
        ExpandPart(element, scope);
    else if (!m_svg && kOutsidePictures.contains(name))
        (this->*kOutsidePictures.at(name))(element, scope);
    else if (m_svg && (name == "defs" || !kOutsidePictures.contains(name)))
        CopySvgElement(element, scope);
    else
        throw BuildError(OriginOf(element), "<" + name + "> cannot stand " + (m_svg ? "in" : "outside") + " a picture");
}

void SheetReader::ExpandLet(const Element& element, Scope& scope)
{
    // Attributes take effect in order, so a later one can use an earlier one: with a="2" b="{a *
    // 3}", b becomes 6.
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        scope.variables[attribute->Name()] = Required(element, attribute->Name(), scope);
}

void SheetReader::ExpandFor(const Element& element, Scope& scope)
{
    // All lists are worked out in the surrounding scope before the first pass, so one list cannot
    // refer to another's variable. They advance together: a="1..2" b="x y" gives the passes (1, x)
    // and (2, y).
    std::map<std::string, std::vector<std::string>> lists;
    size_t length = 0;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        auto values = ParseLoopValues(Required(element, attribute->Name(), scope), OriginOf(element));
        if (!lists.empty() && values.size() != length)
            throw BuildError(OriginOf(element), "the lists differ in length");
        length = values.size();
        lists[attribute->Name()] = std::move(values);
    }
    for (size_t index = 0; index < length; ++index) {
        // Each pass has a fresh scope, so variables set in the body do not reach the next pass or
        // the code after the loop. A list that is itself called index replaces the counter.
        Scope pass{&scope, {{"index", std::to_string(index)}}};
        for (const auto& [name, values] : lists)
            pass.variables[name] = values[index];
        ExpandChildren(element, pass);
    }
}

void SheetReader::ExpandIf(const Element& element, Scope& scope)
{
    // The test is a bare expression such as n > 2, and braces in it are replaced beforehand. The
    // children run in the surrounding scope, so a variable set under the condition remains after
    // it.
    if (m_expressions.Test(Required(element, "test", scope), scope, OriginOf(element)))
        ExpandChildren(element, scope);
}

void SheetReader::ExpandPart(const Element& element, Scope& scope)
{
    const auto found = m_library.parts.find(element.Name());
    if (found == m_library.parts.end())
        throw BuildError(OriginOf(element), std::string("no part is named ") + element.Name());
    if (m_partDepth == kMaxPartDepth)
        throw BuildError(OriginOf(element), "parts use each other without end");
    const Element& part = *found->second;

    // The part's scope hangs below the caller's, so its body can also read the caller's variables.
    // The uid differs for each call within a frame, which lets a part build ids that do not clash
    // when it is used twice.
    Scope inner{&scope, {{"uid", "u" + std::to_string(++m_partCount)}, {"x", "0"}, {"y", "0"}}};
    for (const auto* argument = element.FirstAttribute(); argument; argument = argument->Next())
        inner.variables[argument->Name()] = Required(element, argument->Name(), scope);
    // Attributes of the definition are defaults for arguments that the call leaves out. They are
    // worked out in the inner scope after the arguments, so they can depend on them: with w="10"
    // h="{w}" in the part and w="20" in the call, h becomes 20.
    for (const auto* preset = part.FirstAttribute(); preset; preset = preset->Next()) {
        if (std::string_view(preset->Name()) != "name" && !element.Attribute(preset->Name()))
            inner.variables[preset->Name()] = Required(part, preset->Name(), inner);
    }

    // The open calls form a list through the C++ stack. This one must be unlinked before the
    // function returns, as it points at local data.
    const PartCall call{element, scope, m_call};
    m_call = &call;
    ++m_partDepth;
    // Outside a picture there is no text to write to, and the part only expands to pictures,
    // definitions and the like. Capture closes the text that it opens, so the test after the body
    // gives the same answer as this one.
    if (m_svg)
        *m_svg += "<g transform=\"translate(" + EscapeXml(inner.variables["x"] + " " + inner.variables["y"]) + ")\">";
    ExpandChildren(part, inner);
    if (m_svg)
        *m_svg += "</g>";
    --m_partDepth;
    m_call = call.outer;
}

// Expands what stands between the tags of the part's call. The current call is taken off the list
// meanwhile, so a <children/> within that content means the content of the next call outwards
// instead of this one again. It is put back afterwards, which lets a part place its content more
// than once.
void SheetReader::ExpandCallerContent(const Element& element, Scope& scope)
{
    if (!m_call)
        throw BuildError(OriginOf(element), "<children/> cannot stand outside a part");
    // The content sees its author's variables, but the size of what it is placed in.
    const PartCall* call = std::exchange(m_call, m_call->outer);
    Scope inner{&call->scope};
    for (const char* name : {"w", "h"}) {
        if (const std::string* value = scope.Find(name))
            inner.variables[name] = *value;
    }
    ExpandChildren(call->element, inner);
    m_call = call;
}

void SheetReader::CopySvgElement(const Element& element, Scope& scope)
{
    const std::string name = element.Name();
    *m_svg += "<" + name;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string value = Required(element, attribute->Name(), scope);
        *m_svg += std::string(" ") + attribute->Name() + "=\"" + EscapeXml(value) + "\"";
    }
    *m_svg += ">";
    // Variables set inside an SVG element end with that element.
    Scope inner{&scope};
    ExpandChildren(element, inner);
    *m_svg += "</" + name + ">";
}

void SheetReader::DefinePart(const Element& element, Scope& scope)
{
    const std::string name = Required(element, "name", scope);
    // The capital is what lets Expand tell a part from an SVG element. An empty name fails too,
    // because its first character reads as the terminating zero.
    if (!std::isupper(static_cast<unsigned char>(name[0])))
        throw BuildError(OriginOf(element), "the name of a part starts with a capital");
    // Only the element is stored, and its body is expanded anew at each use with that call's
    // variables. A later definition of the same name replaces the earlier one.
    m_library.parts[name] = &element;
}

void SheetReader::DefineShapes(const Element& element, Scope& scope)
{
    // Unlike parts, shapes become finished SVG text at once, with the variables as they stand
    // here. Each direct child needs an id, under which references find it.
    for (const Element* shape = element.FirstChildElement(); shape; shape = shape->NextSiblingElement())
        m_library.definitions[Required(*shape, "id", scope)] = Capture([&] { Expand(*shape, scope); });
}

void SheetReader::AddPictures(const Element& element, Scope& scope)
{
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (std::ranges::count(kPictureAttributes, std::string_view(attribute->Name())) == 0)
            throw BuildError(OriginOf(element), std::string("a picture has no attribute ") + attribute->Name());
    }
    const auto [width, height] = ParsePair(element, Required(element, "size", scope), 1);
    // A missing attribute counts as 0, which means a single frame.
    const int frameCount = std::max(Count(element, "frames", scope, kMaxAnimationFrames), 1);

    std::vector<Picture> run;
    for (int frame = 0; frame < frameCount; ++frame) {
        // The time t starts at 0 and stops short of 1: four frames get 0, 0.25, 0.5 and 0.75. A
        // looping motion therefore does not show its first position twice.
        Scope inner{&scope,
                    {{"w", std::to_string(width)},
                     {"h", std::to_string(height)},
                     {"frame", std::to_string(frame)},
                     {"t", std::to_string(static_cast<double>(frame) / frameCount)}}};
        std::ranges::move(MakeFrame(element, inner, width, height), std::back_inserter(run));
    }

    // A picture with a file leaves here before IdAndName, so it needs no id and takes none.
    if (const auto file = Optional(element, "file", scope)) {
        if (run.size() != 1 || !(file->ends_with(".jpg") || file->ends_with(".tga")))
            throw BuildError(OriginOf(element), "a file holds one picture, and ends in .jpg or .tga");
        return m_gallery.AddFile(*file, std::move(run.front()));
    }

    // A frame may yield several pictures, as when it is cut into pieces, so the run can be longer
    // than the number of frames. The ids follow one another from the given one, frame by frame.
    run.front().runLength = static_cast<int>(run.size());
    int64_t id = IdAndName(element, scope);
    for (Picture& picture : run) {
        picture.id = id++;
        m_gallery.Add(std::move(picture));
    }
}

std::vector<Picture> SheetReader::MakeFrame(const Element& element, Scope& scope, int width, int height)
{
    // Counting restarts for each frame, so the uids in its SVG do not depend on what was drawn
    // before it.
    m_partCount = 0;
    const std::string body = Capture([&] { ExpandChildren(element, scope); });
    std::set<std::string> included;
    const std::string svg = "<defs>" + DefinitionsFor(body, included) + "</defs>" + body;
    // The set holds every referenced id, found in the library or not. Searching the finished text
    // also accepts ids that the picture defines itself. The pattern matches the spacing and quotes
    // that CopySvgElement writes.
    for (const auto& id : included) {
        if (svg.find(" id=\"" + id + "\"") == svg.npos)
            throw BuildError(OriginOf(element), "nothing has the id '" + id + "'");
    }

    Picture picture = MakeSvgPicture(svg, width, height, m_cache);
    picture.origin = OriginOf(element);
    picture.trim = Count(element, "trim", scope, 1) == 1;
    const std::string storage = Optional(element, "store", scope).value_or("zlib");
    if (!kStorages.contains(storage))
        throw BuildError(picture.origin, "a picture cannot be stored as " + storage);
    picture.storage = kStorages.at(storage);
    std::tie(picture.offsetX, picture.offsetY) =
        ParsePair(element, Optional(element, "offset", scope).value_or("0 0"), -kMaxPictureSide);

    // An edge of 0 means that the attribute is absent. If several are given, "nine" goes before
    // "three", and both go before "states".
    if (const int edge = Count(element, "nine", scope, kMaxPictureSide))
        return CutInNine(picture, width, height, edge);
    if (const int edge = Count(element, "three", scope, kMaxPictureSide))
        return CutInThree(picture, width, height, edge);
    return MakeStates(picture, Count(element, "states", scope, kButtonStateCount));
}

void SheetReader::AddAlias(const Element& element, Scope& scope)
{
    // The target is not looked up yet, so an alias may stand before its picture or in an earlier
    // sheet. A missing count becomes 0, which takes the whole run.
    m_gallery.AddAlias({IdAndName(element, scope), Required(element, "of", scope),
                        Count(element, "count", scope, kMaxLoopBound), OriginOf(element)});
}

void SheetReader::RunPainter(const Element& element, Scope& scope)
{
    const std::string name = Required(element, "name", scope);
    const Painter painter = FindPainter(name);
    if (!painter)
        throw BuildError(OriginOf(element), "no painter is named " + name);
    painter(m_gallery);
}

std::string SheetReader::Capture(const std::function<void()>& expand)
{
    // Captures must not nest, as emplace would discard the text collected so far. Expand ensures
    // this by reaching DefineShapes and AddPictures only while m_svg is empty.
    m_svg.emplace();
    expand();
    return *std::exchange(m_svg, std::nullopt);
}

std::string SheetReader::DefinitionsFor(std::string_view svg, std::set<std::string>& included) const
{
    std::string definitions;
    for (const auto& id : FindReferences(svg)) {
        const auto found = m_library.definitions.find(id);
        // The insertion has to come first in the condition, so that unknown ids are recorded for
        // the check in MakeFrame. It also adds each shape once and stops the recursion when shapes
        // refer to each other in a circle.
        if (included.insert(id).second && found != m_library.definitions.end())
            definitions += found->second + DefinitionsFor(found->second, included);
    }
    return definitions;
}

Origin SheetReader::OriginOf(const Element& element) const
{
    // Uses the element's own document, so an error in a shared part is reported in the shared
    // sheet and not in the one that uses it.
    return {m_fileNames.at(element.GetDocument()), element.GetLineNum()};
}

std::optional<std::string> SheetReader::Optional(const Element& element, const char* name, const Scope& scope)
{
    const char* text = element.Attribute(name);
    if (!text)
        return std::nullopt;
    // Text without a brace is taken as it stands, without a call to Interpolate.
    return std::strchr(text, '{') ? m_expressions.Interpolate(text, scope, OriginOf(element)) : text;
}

std::string SheetReader::Required(const Element& element, const char* name, const Scope& scope)
{
    auto value = Optional(element, name, scope);
    if (!value)
        throw BuildError(OriginOf(element), std::string("<") + element.Name() + "> needs the attribute " + name);
    return std::move(*value);
}

int SheetReader::Count(const Element& element, const char* name, const Scope& scope, int max)
{
    // An absent attribute reads as 0, so callers cannot tell it from an explicit 0.
    return static_cast<int>(ParseInteger(Optional(element, name, scope).value_or("0"), OriginOf(element), 0, max));
}

std::pair<int, int> SheetReader::ParsePair(const Element& element, const std::string& text, int min) const
{
    const Origin origin = OriginOf(element);
    const auto words = Split(text);
    if (words.size() != 2)
        throw BuildError(origin, "expected two numbers, not '" + text + "'");
    // Both numbers share the lower bound that the caller gives: 1 for a size, and -2046 for an
    // offset, which may be negative.
    return {ParseInteger(words[0], origin, min, kMaxPictureSide), ParseInteger(words[1], origin, min, kMaxPictureSide)};
}

int64_t SheetReader::IdAndName(const Element& element, const Scope& scope)
{
    const int64_t id = ParseInteger(Required(element, "id", scope), OriginOf(element), 1, kHighestImageId);
    // The name belongs to the first id of a run. An alias can register one before its pictures
    // exist, and other aliases may then target that name.
    if (const auto name = Optional(element, "name", scope))
        m_gallery.AddName(*name, id, OriginOf(element));
    return id;
}

}  // namespace Resources
