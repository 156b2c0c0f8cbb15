/*
 * Gathers the pictures of a build by id, together with their names and aliases. Collect reads the
 * shared sheets first, because what they define stays in the reader for the sheets that follow.
 * Aliases are only stored during reading and are resolved at the end, when their targets from all
 * sheets are present. Pictures with an id, whether from a sheet, a painter or an alias, pass
 * through Add, which checks the id and claims it.
 */
#include "tools/ResourceBuilder/Art/Gallery.h"

#include "Foundation/Resources/ImageId.h"
#include "tools/ResourceBuilder/Art/SheetReader.h"
#include "tools/ResourceBuilder/Core/CodeDigests.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"

#include <algorithm>
#include <cctype>

namespace Resources {
namespace {

bool IsIdentifier(const std::string& word)
{
    return !std::isdigit(static_cast<unsigned char>(word[0])) &&
           std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

Gallery Gallery::Collect(const fs::path& sources, const Cache& cache)
{
    const fs::path shared = sources / "art" / "Shared";
    Gallery gallery;
    SheetReader reader(gallery, cache);
    const auto sharedSheets = ListFiles(shared, ".svg");
    for (const auto& path : sharedSheets)
        reader.ReadShared(path);
    // The shared sheets lie under the same folder, so they are skipped here to avoid adding their
    // pictures twice.
    for (const auto& path : ListFiles(sources / "art", ".svg")) {
        if (std::ranges::count(sharedSheets, path) == 0)
            reader.Read(path);
    }
    gallery.ResolveAliases();
    return gallery;
}

void Gallery::Add(Picture picture)
{
    const std::string subject = "image " + std::to_string(picture.id);
    const ImageDivID parts = GetImageDivID(picture.id, 0);
    if (picture.id <= 0 || !parts.IsIndexable())
        throw BuildError(picture.origin, subject + " lies outside the client's index");
    // The claim has to come before emplace, which keeps an existing entry and says nothing. Names
    // are claimed in the same set, but cannot equal this key because it contains a space.
    m_defined.Claim(subject, picture.origin);
    m_pictures.emplace(picture.id, std::move(picture));
}

Picture& Gallery::Paint(int64_t id, int width, int height, std::function<void(cairo_t*)> painter,
                        std::source_location caller)
{
    const Origin origin{caller.file_name(), static_cast<int>(caller.line())};
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide)
        throw BuildError(origin, "no texture holds a picture of this size");
    Add({id, origin, kPainterCodeDigest + std::to_string(id), [width, height, painter = std::move(painter)] {
             Bitmap bitmap(width, height);
             bitmap.Paint(painter);
             return bitmap;
         }});
    // References into a std::map survive later insertions, so the painter may adjust this picture
    // while it adds others.
    return m_pictures.at(id);
}

void Gallery::AddName(const std::string& name, int64_t id, const Origin& origin)
{
    const auto words = Split(name, ".");
    if (words.size() != 2 || !std::ranges::all_of(words, IsIdentifier))
        throw BuildError(origin, "a name has the form Table.Field, unlike '" + name + "'");
    m_defined.Claim(name, origin);
    m_names[name] = id;
}

void Gallery::ResolveAliases()
{
    // An alias may wait for another one.
    while (!m_aliases.empty()) {
        std::vector<Alias> waiting;
        for (const Alias& alias : m_aliases) {
            if (!TryResolve(alias))
                waiting.push_back(alias);
        }
        // A round that resolves nothing would repeat forever, so it ends in an error. Two aliases
        // that name each other end here too.
        if (waiting.size() == m_aliases.size())
            throw BuildError(waiting[0].origin, "no picture, or too short a run, at " + waiting[0].target);
        m_aliases = std::move(waiting);
    }
}

bool Gallery::TryResolve(const Alias& alias)
{
    const auto named = m_names.find(alias.target);
    if (named == m_names.end() && !TryParseNumber(alias.target))
        return false;
    const int64_t first =
        named != m_names.end() ? named->second : ParseInteger(alias.target, alias.origin, 1, kHighestImageId);
    if (!m_pictures.contains(first))
        return false;
    const int count = alias.count > 0 ? alias.count : m_pictures.at(first).runLength;
    // The whole run is checked before anything is added, so an alias that has to wait leaves no
    // partial run behind.
    for (int i = 0; i < count; ++i) {
        if (!m_pictures.contains(first + i))
            return false;
    }

    for (int i = 0; i < count; ++i) {
        Picture copy = m_pictures.at(first + i);
        copy.id = alias.id + i;
        copy.origin = alias.origin;
        // The first copy carries the run's length, so an alias of this alias can take the whole
        // run in turn. An alias at 500 with count 3 of 100 fills 500 to 502 and stores 3 at 500.
        copy.runLength = i == 0 ? count : 1;
        Add(std::move(copy));
    }
    return true;
}

}  // namespace Resources
