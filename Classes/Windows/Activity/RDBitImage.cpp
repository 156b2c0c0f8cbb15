/*
 * Decodes the server's picture into one texture per cell and draws the cells four to a row over a
 * plain background, with marks on the chosen two. SetDrawBitImageInfo and SetSelect only store
 * their values; the work waits for DrawM, which has the canvas that textures need. A picture
 * marked dirty is unscrambled, inflated with zlib, checked as a whole and then turned from bits
 * into RGBA pixels. A picture that fails a check leaves the cells empty.
 */
#include "Classes/Windows/Activity/RDBitImage.h"

#include "Foundation/Core/RandomGen.h"
#include "Foundation/Drawing/InfoTexture.h"
#include "Foundation/Text/Format.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "Platform/Engine/SpriteFrame.h"
#include "Platform/Engine/Texture.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <zlib.h>

namespace {

constexpr int kSide = Proto::kCaptchaCellSide;
constexpr int kCells = Proto::kCaptchaCells;
constexpr size_t kInflated = 12288;
// Each pixel takes one bit, so a cell can fill no more bytes than this. The limit also keeps the
// pixel writes in UpdateImageTexture inside the cell.
constexpr size_t kMaxCellBytes = kSide * kSide / 8;
constexpr int kNoiseDots = 400;
constexpr int kTagBack = 100;
constexpr int kTagCell = 101;
constexpr float kScale = 2;
constexpr int kMarkZ = 3;
constexpr int kMarkInset = 4;  // of a mark of 60 pixels, drawn twice as large

/// Pixels as the engine takes them: red, green, blue, alpha.
void Put(std::string& pixels, int row, int column, RDColor color)
{
    // Rows follow one another with four bytes per pixel. Nothing is checked here, so callers must
    // keep row and column below kSide.
    const size_t at = (static_cast<size_t>(row) * kSide + column) * 4;
    pixels[at] = static_cast<char>(color.Red());
    pixels[at + 1] = static_cast<char>(color.Green());
    pixels[at + 2] = static_cast<char>(color.Blue());
    pixels[at + 3] = static_cast<char>(color.Alpha());
}

// Returns null when the engine makes no texture of the pixels; DrawM hides a cell that has none.
ICanvas::TexturePtr MakeTexture(ICanvas* canvas, const std::string& pixels, int width, int height)
{
    const auto texture = Engine::Texture::FromPixels(pixels, Engine::PixelFormat::RGBA8888, width, height);
    if (!texture)
        return nullptr;
    const auto frame = Engine::MakeRef<Engine::SpriteFrame>(texture);
    return InfoTexture::Create(canvas, 0, frame.Get());
}

std::string Filled(int width, int height, RDColor color)
{
    std::string pixels(static_cast<size_t>(width) * height * 4, '\0');
    for (size_t at = 0; at < pixels.size(); at += 4) {
        pixels[at] = static_cast<char>(color.Red());
        pixels[at + 1] = static_cast<char>(color.Green());
        pixels[at + 2] = static_cast<char>(color.Blue());
        pixels[at + 3] = static_cast<char>(color.Alpha());
    }
    return pixels;
}

uint16_t ReadU16(const uint8_t* at)
{
    // Low byte first: 2C 01 reads as 300.
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

RDBitImage::RDBitImage(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height)
    : RDWnd2DBaseCL(std::move(name), parent, 0)
{
    SetPosM(x, y);
    SetSizeM(width, height);
}

void RDBitImage::SetDrawBitImageInfo(const DrawBitImageInfo& info)
{
    m_Info = info;
    m_bDirty = true;
}

void RDBitImage::SetSelect(int first, int second)
{
    m_nSelect = {first, second};
}

void RDBitImage::InitBgTexture(ICanvas* canvas)
{
    // Made once and kept for later pictures; as long as it is null, each draw tries again.
    if (!m_back)
        m_back = MakeTexture(canvas, Filled(kWidth, kHeight, m_nBackColor), kWidth, kHeight);
}

void RDBitImage::UpdateImageTexture(ICanvas* canvas)
{
    // Cleared before the decoding, so a picture that fails is not tried again on every draw.
    m_bDirty = false;
    m_hasPicture = false;
    // The old cells go first, so a failed picture does not leave the previous one on view.
    for (auto& cell : m_cells)
        cell = nullptr;

    const size_t length = std::min<size_t>(m_Info.length, DrawBitImageInfo::kMaxData);
    std::span<uint8_t> data(m_Info.data.data(), length);
    // Works in place on m_Info, so it may run only once for each stored picture: a second pass
    // would start from bytes already changed.
    Proto::CaptchaScramble(m_Info.seed, data);
    std::array<uint8_t, kInflated> inflated{};
    // Tells zlib the room available, and holds the real length after the call. Data that would
    // inflate past the buffer makes uncompress fail.
    uLongf inflatedLength = kInflated;
    if (uncompress(inflated.data(), &inflatedLength, data.data(), static_cast<uLong>(length)) != Z_OK ||
        inflatedLength < 2 || ReadU16(inflated.data()) != kCells)
        return;

    // A count above a cell's size, or past the inflated bytes, spoils the whole picture.
    std::array<std::span<const uint8_t>, kCells> cellBytes;
    // The cell count takes the first two bytes; then each cell has a two-byte length and its
    // bytes. If the first length is 100, its bytes lie at 4 to 103 and the next length is at 104.
    size_t at = 2;
    for (auto& bytes : cellBytes) {
        if (at + 2 > inflatedLength)
            return;
        const size_t count = ReadU16(inflated.data() + at);
        at += 2;
        if (count > kMaxCellBytes || at + count > inflatedLength)
            return;
        bytes = {inflated.data() + at, count};
        at += count;
    }

    RandomNumGenarator<long>& random = *RandomGen::GetInstance();
    for (int cell = 0; cell < kCells; ++cell) {
        // Only set bits are painted, so a cell with fewer bytes keeps the background colour in the
        // rest.
        std::string pixels = Filled(kSide, kSide, m_nBackColor);
        const auto bytes = cellBytes[cell];
        for (size_t byte = 0; byte < bytes.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((bytes[byte] >> bit) & 1) {
                    // Bits count from the lowest: bit 2 of byte 3 is pixel 26, which the division
                    // by kSide turns into a row and a column.
                    const int pixel = static_cast<int>(byte) * 8 + bit;
                    Put(pixels, pixel / kSide, pixel % kSide, m_nForeColor);
                }
            }
        }
        for (int dot = 0; dot < kNoiseDots; ++dot) {
            const int a = random.GetOneRandNum(0);
            const int b = random.GetOneRandNum(0);
            // Numbers 27 and 35 put a dot at row 42, column 48. Whatever the signs, each offset
            // lies within 24 of 32, so dots fall between 8 and 56 and kSide must be larger than
            // 56. Dots may land on each other or on the picture.
            Put(pixels, 32 + a % 10 + b % 16, 32 + b % 10 + a % 16, m_nForeColor);
        }
        m_cells[cell] = MakeTexture(canvas, pixels, kSide, kSide);
    }
    // Reached only when the lengths of all cells have passed; the returns above leave it false.
    m_hasPicture = true;
}

bool RDBitImage::DrawM(ICanvas* canvas)
{
    InitBgTexture(canvas);
    if (m_bDirty)
        UpdateImageTexture(canvas);
    if (m_back)
        canvas->Draw(0, 0, m_back, 0xFFFFFFFF, kTagBack, GetNode());
    // The scale belongs to the canvas, so it is kept here and put back after the cells, for
    // whatever is drawn next.
    const float scaleW = canvas->GetScaleW();
    const float scaleH = canvas->GetScaleH();
    canvas->SetScale(kScale, kScale);
    for (int cell = 0; cell < kCells; ++cell) {
        if (!m_cells[cell]) {
            HidePart(kTagCell + cell);
            continue;
        }
        // Cell 6 goes to column 2 of row 1. Each cell has its own tag, the same one that HidePart
        // uses above.
        canvas->Draw(cell % 4 * kCellSide, cell / 4 * kCellSide, m_cells[cell], 0xFFFFFFFF, kTagCell + cell, GetNode());
    }
    canvas->SetScale(scaleW, scaleH);

    // The marks of the chosen cells are image controls, made when first needed.
    const bool hasMark = canvas->IsTextureExist(kSelectImage);
    for (int slot = 0; slot < 2; ++slot) {
        const int cell = m_nSelect[slot];
        // A slot whose value is not a cell number shows no mark.
        const bool shown = hasMark && cell >= 0 && cell < kCells;
        const std::string name = Format("Select%d", slot);
        auto* mark = FindChild<RDWnd2DImageCL>(name);
        if (!mark && shown) {
            mark = new RDWnd2DImageCL(name, this, kSelectImage, 0, 0);
            mark->SetImageScale(kScale, kScale, 0);
            mark->SetCanRevMsg(false);
            mark->AttachNode(kMarkZ);
        }
        if (!mark)
            continue;
        // A mark that is no longer needed is hidden and not destroyed, so the lookup by name finds
        // it for the next choice.
        mark->SetVisibleM(shown);
        if (shown)
            mark->SetPosM(cell % 4 * kCellSide + kMarkInset, cell / 4 * kCellSide + kMarkInset);
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}
