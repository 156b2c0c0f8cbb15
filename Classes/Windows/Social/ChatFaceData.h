// The chat faces: keys that a player types after '#', and the pictures that stand for them.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

class RDWnd2DRichEditCL;

class ChatFaceData : public T_Singleton<ChatFaceData> {
public:
    struct Face {
        std::string key;
        uint32_t imageId;
    };

    /// From the area's own "ChatFace.xml", else from the shipped one.
    void LoadFromData();
    const std::vector<Face>& GetFaceData() const { return m_faces; }
    bool IsFaceImageID(uint32_t imageId) const;

    bool EnableUseChatFace() const { return m_enabled; }
    void SetUseChatFace(bool enabled) { m_enabled = enabled; }
    int GetMaxChatFaceCount() const { return m_maxPerLine; }
    void SetMaxChatFaceCount(int count) { m_maxPerLine = count; }

    /// Turns the keys of an outgoing line into markup; those beyond the maximum are dropped.
    std::string ParseChatReqData(std::string_view text) const;

    /// Lets a control draw the faces, whether they are in use or not.
    void RegisterFaces(RDWnd2DRichEditCL& edit) const;
    /// Makes a chat control follow the two switches.
    void ApplyTo(RDWnd2DRichEditCL& edit) const;

private:
    const Face* FaceAt(std::string_view text) const;

    std::vector<Face> m_faces;  // in file order
    bool m_enabled = false;
    int m_maxPerLine = 3;
};
