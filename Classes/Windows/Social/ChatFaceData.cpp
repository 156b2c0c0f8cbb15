/*
 * Loads the table of faces from XML and uses it in two ways: to turn typed keys into face markup,
 * and to tell rich edits which pictures are faces. Until LoadFromData has filled the table,
 * ParseChatReqData returns a text unchanged.
 */
#include "Classes/Windows/Social/ChatFaceData.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

constexpr char kFileName[] = "ChatFace.xml";

std::string FindFaceFile()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const std::string own = status.GetExteraDataPath() + "/Setting/" + kFileName;
    // One file is chosen and read whole; the two are never merged.
    return RDIsFileExist(own) ? own : FileBase::GetInstance()->GetCurWorkPath() + status.GenSettingFilePath(kFileName);
}

}  // namespace

void ChatFaceData::LoadFromData()
{
    // Cleared before reading, so a failed load leaves no faces instead of the former ones.
    m_faces.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(document, FindFaceFile()))
        return;
    for (const TiXmlElement* face : XmlChildren(document.FirstChildElement("Root")))
        m_faces.push_back({XmlAttribute(face, "Key"), static_cast<uint32_t>(XmlIntAttribute(face, "ImageID"))});
}

bool ChatFaceData::IsFaceImageID(uint32_t imageId) const
{
    return std::ranges::find(m_faces, imageId, &Face::imageId) != m_faces.end();
}

// The first match in file order wins. If key "1" is listed before "12", "#12" becomes the face of
// "1" and a plain 2, so longer keys must be listed first.
const ChatFaceData::Face* ChatFaceData::FaceAt(std::string_view text) const
{
    if (!text.starts_with('#'))
        return nullptr;
    // A face without a key would take the '#' of every code.
    const auto found = std::ranges::find_if(
        m_faces, [&](const Face& face) { return !face.key.empty() && text.substr(1).starts_with(face.key); });
    return found != m_faces.end() ? &*found : nullptr;
}

std::string ChatFaceData::ParseChatReqData(std::string_view text) const
{
    if (!m_enabled)
        return std::string(text);
    std::string parsed;
    // Goes byte by byte, which suits GBK: the second byte of a character is never a '#'.
    for (int count = 0; !text.empty();) {
        const Face* face = FaceAt(text);
        if (!face)
            parsed += text.front();
        else if (++count <= m_maxPerLine)
            parsed += Format("#FACE<ID:%d>#", face->imageId);
        // A face beyond the maximum is cut out along with its key, so nothing of it stays in the
        // text.
        text.remove_prefix(1 + (face ? face->key.size() : 0));
    }
    return parsed;
}

void ChatFaceData::RegisterFaces(RDWnd2DRichEditCL& edit) const
{
    edit.RegisterControlString("FACE");
    for (const Face& face : m_faces)
        edit.RegisterChatFaceID(face.imageId);
}

void ChatFaceData::ApplyTo(RDWnd2DRichEditCL& edit) const
{
    if (m_enabled) {
        RegisterFaces(edit);
        edit.SetMaxFaceInLineCount(m_maxPerLine);
    } else {
        // Undoes an earlier registration, so a control can be passed in again after the switch is
        // turned off.
        edit.ClearChatFaceID();
    }
}
