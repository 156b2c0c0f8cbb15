// Reads art sheets (res/README.md): runs their variables, loops and parts, and hands the pictures to a gallery.
#pragma once

#include "tools/ResourceBuilder/Art/Expressions.h"
#include "tools/ResourceBuilder/Art/Picture.h"

#include <optional>
#include <set>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace Resources {

class Cache;
class Gallery;

class SheetReader {
public:
    SheetReader(Gallery& gallery, const Cache& cache);
    ~SheetReader();

    /// Its variables, parts and definitions stay for the sheets read later.
    void ReadShared(const fs::path& path);
    void Read(const fs::path& path);

private:
    using Element = tinyxml2::XMLElement;

    /// The use of a part that is being expanded.
    struct PartCall {
        const Element& element;
        const Scope& scope;
        const PartCall* outer;
    };

    struct Library {
        Scope scope;
        std::map<std::string, const Element*> parts;
        std::map<std::string, std::string> definitions;  ///< Finished SVG by id.
    };

    void ExpandChildren(const Element& parent, Scope& scope);
    void Expand(const Element& element, Scope& scope);
    void ExpandLet(const Element& element, Scope& scope);
    void ExpandFor(const Element& element, Scope& scope);
    void ExpandIf(const Element& element, Scope& scope);
    void ExpandPart(const Element& element, Scope& scope);
    void ExpandCallerContent(const Element& element, Scope& scope);
    void CopySvgElement(const Element& element, Scope& scope);
    void DefinePart(const Element& element, Scope& scope);
    void DefineShapes(const Element& element, Scope& scope);
    void AddPictures(const Element& element, Scope& scope);
    void AddAlias(const Element& element, Scope& scope);
    void RunPainter(const Element& element, Scope& scope);

    /// One frame of a picture element, as its states or pieces.
    std::vector<Picture> MakeFrame(const Element& element, Scope& scope, int width, int height);
    /// The SVG that `expand` writes.
    std::string Capture(const std::function<void()>& expand);
    /// The definitions that `svg` refers to, directly or not, and that are not among `included` yet.
    std::string DefinitionsFor(std::string_view svg, std::set<std::string>& included) const;

    Origin OriginOf(const Element& element) const;
    std::optional<std::string> Optional(const Element& element, const char* name, const Scope& scope);
    std::string Required(const Element& element, const char* name, const Scope& scope);
    /// 0 when the attribute is absent.
    int Count(const Element& element, const char* name, const Scope& scope, int max);
    std::pair<int, int> ParsePair(const Element& element, const std::string& text, int min) const;
    int64_t IdAndName(const Element& element, const Scope& scope);

    Gallery& m_gallery;
    const Cache& m_cache;
    Expressions m_expressions;
    std::vector<std::unique_ptr<tinyxml2::XMLDocument>> m_documents;
    std::map<const tinyxml2::XMLDocument*, std::string> m_fileNames;
    Library m_library;

    std::optional<std::string> m_svg;  ///< Set while inside a picture or a definition.
    const PartCall* m_call = nullptr;
    int m_partDepth = 0;
    int m_partCount = 0;  ///< In the current picture.
};

}  // namespace Resources
