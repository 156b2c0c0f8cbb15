/*
 * Lays out a chat text as lines of labels and face sprites, and hangs them with a frame and a tail
 * under one node. The constructor breaks the text and builds the rows, which fixes the size of the
 * bubble. The pictures may come later: Draw asks for them each frame, adds the frame once both of
 * its pictures are there, and scales the faces to the line.
 */
#include "Classes/Actors/TalkBubble.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/WorldLabel.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/NineSliceSprite.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int32_t kShowTime = 5000;
constexpr int kColumns = 28;
/// Room for the longest chat line; anything longer ends in dots.
constexpr size_t kMaxLines = 13;
constexpr std::string_view kCutMark = "...";
constexpr int kFaceColumns = 3;
constexpr float kLineHeight = 20;
constexpr float kPadding = 9;
constexpr float kTailHeight = 7;
constexpr RDColor kTextColor = 0xFFF0E4C8;

/// Takes a face code off the front of the text; 0 when none stands there.
int64_t TakeFace(std::string_view& text)
{
    constexpr std::string_view kOpening = "#FACE<ID:";
    constexpr std::string_view kClosing = ">#";
    if (!text.starts_with(kOpening))
        return 0;
    uint32_t id = 0;
    const char* end = text.data() + text.size();
    const std::string_view rest(std::from_chars(text.data() + kOpening.size(), end, id).ptr, end);
    // The id stays 0 when the digits are missing or too large for 32 bits, so such a code is left
    // in the text and shown as it was typed.
    if (id == 0 || !rest.starts_with(kClosing))
        return 0;
    text = rest.substr(kClosing.size());
    return id;
}

/// Takes a word with the blank after it, or else one character.
std::string_view TakeWord(std::string_view& text)
{
    // A '#' ends a word, so that in "hi#FACE<ID:5>#" the face code comes to the front of the text
    // for the next TakeFace.
    const auto isLetter = [](char c) { return c > ' ' && c != '#' && !IsGbkLeadByte(c); };
    // At most 27 letters, so that a word with its blank still fits a line of 28 columns; a longer
    // run goes on as the next word.
    auto length = static_cast<size_t>(std::ranges::find_if_not(text.substr(0, kColumns - 1), isLetter) - text.begin());
    if (length == 0)
        length = GbkCharAt(text, 0).size();
    else if (text.substr(length).starts_with(' '))
        ++length;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    // A control character, such as a line break, becomes a blank.
    return static_cast<unsigned char>(word.front()) < ' ' ? " " : word;
}

}  // namespace

std::vector<TalkBubble::Line> TalkBubble::BreakLines(std::string_view text)
{
    std::vector<Line> lines;
    // Starts out full, so that the first word opens the first line.
    int used = kColumns;
    while (!text.empty()) {
        const int64_t faceId = TakeFace(text);
        const std::string_view word = faceId != 0 ? "" : TakeWord(text);
        // Bytes serve as columns: a two-byte GBK character is two half characters wide.
        const int columns = faceId != 0 ? kFaceColumns : static_cast<int>(word.size());
        if (used + columns > kColumns) {
            // The dots come on top of what the last line already holds, and the rest of the text
            // is dropped.
            if (lines.size() == kMaxLines) {
                lines.back().push_back({std::string(kCutMark), 0, static_cast<int>(kCutMark.size())});
                break;
            }
            lines.emplace_back();
            used = 0;
        }
        used += columns;
        Line& line = lines.back();
        // Words that follow each other grow one piece, which becomes a single label; a face stands
        // in a piece of its own.
        if (line.empty() || faceId != 0 || line.back().faceId != 0)
            line.push_back({"", faceId, 0});
        line.back().text += word;
        line.back().columns += columns;
    }
    return lines;
}

TalkBubble::TalkBubble(std::string_view text) : m_startTick(RDGetTickCount()), m_node(Engine::MakeRef<Engine::Node>())
{
    const std::vector<Line> lines = BreakLines(text);
    m_height = static_cast<float>(lines.size()) * kLineHeight + kPadding;
    // The middle of the top line. Two lines make a height of 2 * 20 + 9 = 49, so the first stands
    // at 7 + 49 - 14.5 = 41.5 and the second at 21.5, each 14.5 from its edge of the frame.
    float y = kTailHeight + m_height - (kPadding + kLineHeight) / 2;
    for (const Line& line : lines) {
        m_width = std::max(m_width, AddLine(line, y) + 2 * kPadding);
        y -= kLineHeight;
    }
    m_tail = ImageSprite::AddTo(*m_node, 0);
    m_tail->SetAnchor({0.5f, 0});
}

TalkBubble::~TalkBubble()
{
    m_node->RemoveFromParent();
}

float TalkBubble::AddLine(const Line& line, float y)
{
    const auto row = Engine::MakeRef<Engine::Node>();
    float x = 0;
    for (const Piece& piece : line) {
        Engine::Node* node = nullptr;
        if (piece.faceId != 0)
            node = m_faces.emplace_back(ImageSprite::AddTo(*row), piece.faceId).first;
        else
            node = AddWorldLabel(*row, piece.text, kTextColor);
        // A face counts as a square of the line's height, since its picture may not be loaded yet
        // when the row is built.
        const float width = piece.faceId != 0 ? kLineHeight : node->GetContentSize().width;
        node->SetPosition(x + width / 2, 0);
        x += width;
    }
    // The pieces were set from 0 to x, so half of that to the left centres the row over the tail.
    row->SetPosition(-x / 2, y);
    m_node->AddChild(row, 1);
    return x;
}

bool TalkBubble::IsOver() const
{
    // The unsigned difference stays right when the tick counter wraps past zero.
    return static_cast<int32_t>(RDGetTickCount() - m_startTick) >= kShowTime;
}

void TalkBubble::Draw(Engine::Node& parent, float height)
{
    if (!m_node->GetParent())
        parent.AddChild(m_node);
    m_node->SetPosition(0, height);
    if (!m_back)
        DrawBack();
    for (const auto& [sprite, id] : m_faces) {
        if (sprite->SetAnimation(id) && sprite->GetFrame())
            sprite->SetScale(kLineHeight / sprite->GetFrame()->GetHeight());
    }
}

void TalkBubble::DrawBack()
{
    const auto picture = Engine::MakeRef<ImageSprite>();
    // m_back stays null until both pictures are there, so the next Draw tries again.
    if (!m_tail->SetImage(ActorImages::kBubbleTail) || !picture->SetImage(ActorImages::kBubble))
        return;
    const auto back = Engine::MakeRef<Engine::NineSliceSprite>(picture->GetFrame());
    back->SetContentSize({m_width, m_height});
    back->SetPosition(0, kTailHeight + m_height / 2);
    m_node->AddChild(back, -1);
    // The node holds the frame from here on; the plain pointer also tells Draw that it is done.
    m_back = back.Get();
}
