// tree/: files that keep their path, with XML checked, merged from fragments and converted on the way.
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

#include <strings.h>
#include <tinyxml2.h>

#include <algorithm>

namespace Resources {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Tried in this order for each row, and the first attribute present is used alone. Names are
// case-sensitive, hence the three spellings.
constexpr const char* kUsualKeys[] = {"ID", "Id", "id", "Code"};
// An attribute on a fragment's root that names the key attributes of its rows. It steers the merge
// and is removed from the result.
constexpr char kKeyAttribute[] = "key";

// Also asked of folders: one named like an XML file holds the fragments of that file.
bool IsXml(const fs::path& path)
{
    return path.extension() == ".xml" || path.extension() == ".lay";
}

// Looks only at the first node, where an XML declaration has to stand. Without one the answer is
// false and the text stays as it is.
bool DeclaresGbk(const XMLDocument& document)
{
    const auto* declaration = document.FirstChild()->ToDeclaration();
    return declaration && (strcasestr(declaration->Value(), "GBK") || strcasestr(declaration->Value(), "GB2312"));
}

/// The attributes that tell `row` from its siblings.
std::vector<std::string> KeyAttributes(const XMLElement& row, const char* declaredKeys)
{
    // Several names form a combined key, so rows may agree in one of them as long as another
    // differs.
    if (declaredKeys)
        return Split(declaredKeys);
    for (const char* name : kUsualKeys) {
        if (row.Attribute(name))
            return {name};
    }
    return {};
}

// Claims each row under a text such as <Item ID="5">, which also serves as its description. The
// element name is part of it, so an Item and a Skill may both have ID 5. Rows without a key
// attribute are not compared at all.
void ClaimRows(const XMLElement& root, const char* declaredKeys, const fs::path& path, UniqueKeys& rows)
{
    for (const auto* row = root.FirstChildElement(); row; row = row->NextSiblingElement()) {
        std::string key;
        for (const auto& name : KeyAttributes(*row, declaredKeys)) {
            if (const char* value = row->Attribute(name.c_str()))
                key += " " + name + "=\"" + value + "\"";
        }
        if (!key.empty())
            rows.Claim("<" + (row->Name() + key) + ">", {path, row->GetLineNum()});
    }
}

// The first fragment's document becomes the result, and the rows of the others are appended in the
// order of `paths`, which must not be empty. All fragments are parsed before any row is claimed,
// because a key declared in a later fragment applies to the earlier ones too.
std::string MergeFragments(const std::vector<fs::path>& paths)
{
    // Keeps every document alive until the end, as declaredKeys points into one of them.
    std::vector<std::unique_ptr<XMLDocument>> fragments;
    const char* declaredKeys = nullptr;
    for (const auto& path : paths) {
        const std::string text = ReadFile(path);
        fragments.push_back(ParseXml(text, path));
        // The first fragment's encoding decides for all. The converted text is dropped here; the
        // call is made for its error alone.
        if (DeclaresGbk(*fragments.front()))
            ToGbk(text, {path});  // Only now can a bad character be traced to its line.
        if (!declaredKeys)
            declaredKeys = fragments.back()->RootElement()->Attribute(kKeyAttribute);
    }

    XMLDocument& merged = *fragments.front();
    XMLElement& mergedRoot = *merged.RootElement();
    UniqueKeys rows;
    ClaimRows(mergedRoot, declaredKeys, paths.front(), rows);
    for (size_t i = 1; i < fragments.size(); ++i) {
        const XMLElement& root = *fragments[i]->RootElement();
        if (std::string_view(root.Name()) != mergedRoot.Name())
            throw BuildError({paths[i], root.GetLineNum()}, "the root differs from that of " + paths.front().string());
        ClaimRows(root, declaredKeys, paths[i], rows);
        // A tinyxml2 node belongs to its document, so each row is cloned into the merged one
        // before it is inserted. Only elements are taken: comments between the rows of later
        // fragments are left behind.
        for (const auto* row = root.FirstChildElement(); row; row = row->NextSiblingElement())
            mergedRoot.InsertEndChild(row->DeepClone(&merged));
    }
    // Must follow the last ClaimRows, since declaredKeys may point at this very attribute. The
    // other roots need no such step, as only their children were copied.
    mergedRoot.DeleteAttribute(kKeyAttribute);

    tinyxml2::XMLPrinter printer;
    merged.Print(&printer);
    // Conversion comes last, on the printed text. Lines of the sources are no longer known by
    // then, so an error can name only the folder.
    return DeclaresGbk(merged) ? ToGbk(printer.CStr(), {paths.front().parent_path()}) : printer.CStr();
}

// Each line is a path relative to the list's own folder. Their order is the order of preference:
// the first file that can be read wins.
std::string ReadFirstListedFile(const fs::path& list)
{
    for (const auto& line : ReadLines(list)) {
        if (auto bytes = ReadDiskFile(list.parent_path() / line.text))
            return std::move(*bytes);
    }
    throw BuildError({list}, "none of these files exists; tools/setup installs them");
}

// The keys come from the tree's own Setting/Keys.xml and are loaded into the shared KeySettings
// before CryptData, which gets no key as an argument.
std::string Encipher(const std::string& text, const fs::path& tree, const Origin& origin)
{
    const fs::path keysFile = tree / "Setting" / "Keys.xml";
    KeySettings& keys = *KeySettings::GetInstance();
    if (!keys.Load(BuildXmlFile(keysFile)) || keys.m_settingFileTag.empty() || keys.m_settingFileKey.empty())
        throw BuildError({keysFile}, "the tag or the key of setting files is missing");
    std::string enciphered;
    if (!CSettingCrypt::CryptData(text, enciphered, CSettingCrypt::kRc4))
        throw BuildError(origin, "cannot be enciphered");
    return enciphered;
}

// The last extension selects the treatment and is dropped from the target: "a.xml.encipher" is
// written as "a.xml". Other files keep their name.
void BuildFile(const fs::path& source, const fs::path& tree, OutputTree& output)
{
    fs::path target = source.lexically_relative(tree);
    std::string bytes;
    if (source.extension() == ".from") {
        target.replace_extension();
        bytes = ReadFirstListedFile(source);
    } else if (source.extension() == ".encipher") {
        target.replace_extension();
        // Asks the target, because the source's own extension is .encipher and would hide that it
        // holds XML.
        bytes = Encipher(IsXml(target) ? BuildXmlFile(source) : ReadFile(source), tree, {source});
    } else {
        bytes = IsXml(source) ? BuildXmlFile(source) : ReadFile(source);
    }
    output.Put(target, bytes, {source});
}

}  // namespace

// Parsing serves only to check the text and find its encoding. The result is made from the text as
// read, so layout and comments survive, unlike in MergeFragments.
std::string BuildXmlFile(const fs::path& path)
{
    const std::string text = ReadFile(path);
    return DeclaresGbk(*ParseXml(text, path)) ? ToGbk(text, {path}) : text;
}

void BuildTree(BuildContext& context)
{
    const fs::path tree = context.sources / "tree";
    std::map<fs::path, std::vector<fs::path>> fragmentsByFolder;
    for (const auto& source : ListFiles(tree)) {
        // Every file directly in such a folder counts as a fragment, whatever its own extension:
        // "Items.xml/a.xml" and "Items.xml/b.xml" together become "Items.xml".
        if (IsXml(source.parent_path()))
            fragmentsByFolder[source.parent_path()].push_back(source);
        else
            BuildFile(source, tree, context.output);
    }
    // Merging waits until the listing is done, when each folder's fragments are complete.
    for (const auto& [folder, fragments] : fragmentsByFolder)
        context.output.Put(folder.lexically_relative(tree), MergeFragments(fragments), {folder});
}

}  // namespace Resources
