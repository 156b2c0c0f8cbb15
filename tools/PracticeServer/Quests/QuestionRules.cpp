/*
 * Puts a picture question to players who keep killing monsters without a long pause: two of the
 * cells shown are alike and have to be picked. OnKilled measures the stretch of fighting and calls
 * Ask, which draws the pair, paints and packs the picture and starts the time limit. OnAnswer
 * closes the question and judges the reply against what Ask stored. All of this lives in the
 * Question state of the role, including the seed, which is needed both to scramble the picture and
 * to read the answer's points.
 */
#include "tools/PracticeServer/Quests/QuestionRules.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "tools/PracticeServer/World/CombatRules.h"

#include <zlib.h>

namespace Practice {

namespace {

constexpr int kSide = Proto::kCaptchaCellSide;
constexpr int kShapes = 8;
constexpr int kCellSide = 128;  // as the client shows a cell

/// Eight outlines that differ at a glance, each clear of the cell's edges, so that none runs into its neighbours.
bool InShape(int shape, int x, int y)
{
    const int dx = x - kSide / 2;
    const int dy = y - kSide / 2;
    // Squared distance from the centre, so that circles need no root: a pixel 10 across and 10
    // down gives 200, inside the disc's 484 and also above the ring's inner 196.
    const int r2 = dx * dx + dy * dy;
    switch (shape) {
    case 0:
        return r2 < 22 * 22;  // disc
    case 1:
        return r2 < 24 * 24 && r2 > 14 * 14;  // ring
    case 2:
        return std::abs(dx) < 20 && std::abs(dy) < 20;  // square
    case 3:
        return std::abs(dx) + std::abs(dy) < 24;  // diamond
    case 4:
        return (std::abs(dx) < 6 && std::abs(dy) < 24) || (std::abs(dy) < 6 && std::abs(dx) < 24);  // cross
    case 5:
        // The width grows with y: at dy -21 only dx from -1 to 1 belongs to it, at dy 19 dx from
        // -21 to 21.
        return dy > -22 && dy < 20 && std::abs(dx) * 2 < dy + 24;  // triangle
    case 6:
        return (std::abs(dx - dy) < 7 || std::abs(dx + dy) < 7) && std::abs(dx) < 20 && std::abs(dy) < 20;  // saltire
    default:
        return std::abs(dy) < 8 && std::abs(dx) < 26;  // bar
    }
}

void PutU16(std::string& bytes, uint16_t value)
{
    // Low byte first: 0x1234 becomes 34 12.
    bytes.push_back(static_cast<char>(value));
    bytes.push_back(static_cast<char>(value >> 8));
}

int32_t ReadI32(std::string_view bytes, size_t at)
{
    // Low byte first, so the bytes 01 02 00 00 give 513. The caller must make sure that four bytes
    // follow `at`.
    uint32_t value = 0;
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(index)]);
    return static_cast<int32_t>(value);
}

}  // namespace

QuestionRules::QuestionRules(PracticeServer& server) : WorldRules(server)
{
    On(&QuestionRules::OnAnswer);
    Get<CombatRules>().onKilled.Add([this](Player& player, Monster&) { OnKilled(player); });
    m_server.AddCommand("question", [this](PracticeServer::Arguments words) {
        if (words.empty() || words.size() > 2)
            throw std::runtime_error("usage: question WHO [SECONDS]");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        // A role can exist without its player being in the world, and only a player there can be
        // asked.
        Player* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player)
            throw std::runtime_error(words[0] + " is not in the world");
        Ask(*player, words.size() == 2 ? StringHelper::stringToInt(words[1]) : kDefaultSeconds);
        return std::string();
    });
    // Answers the two cells that are alike, for scenarios.
    m_server.AddCommand("question_pair", [this](PracticeServer::Arguments words) {
        Role* role =
            words.size() == 1 ? m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0])) : nullptr;
        if (!role)
            throw std::runtime_error("usage: question_pair WHO");
        const Question& question = role->State<Question>();
        return std::to_string(question.first) + " " + std::to_string(question.second);
    });
}

void QuestionRules::OnKilled(Player& player)
{
    Question& question = player.role->State<Question>();
    const uint32_t now = SystemUtil::getTime();
    // The first kill, or one after too long a pause, starts a new stretch. Unsigned subtraction
    // keeps the gap right even when the clock wraps round between two kills.
    if (!question.fighting || now - question.lastKill > kPauseMs) {
        question.fighting = true;
        question.fightingSince = now;
    }
    question.lastKill = now;
    // An open question holds back the next one only while its time runs; one left unanswered past
    // its limit does not.
    const bool waiting = question.open && !question.time.IsOver();
    if (now - question.fightingSince >= kFightingMs && !waiting)
        Ask(player, kDefaultSeconds);
}

void QuestionRules::Ask(Player& player, int seconds)
{
    Question& question = player.role->State<Question>();
    // The stretch starts over with each question, so the next one needs another full kFightingMs
    // of fighting.
    question.fightingSince = SystemUtil::getTime();
    question.open = true;
    question.seconds = seconds;
    question.time.Start(static_cast<int64_t>(seconds) * 1000);
    question.seed = static_cast<uint16_t>(m_world.Roll(1, 65535));
    question.first = m_world.Roll(0, Proto::kCaptchaCells - 1);
    do
        question.second = m_world.Roll(0, Proto::kCaptchaCells - 1);
    while (question.second == question.first);

    // The pair shares one shape; every other cell has one of its own.
    std::vector<int> shapes(kShapes);
    std::iota(shapes.begin(), shapes.end(), 0);
    // Shuffles by swapping each place, from the last down, with one at or before it. This varies
    // both the pair's shape and which shapes appear.
    for (size_t index = shapes.size() - 1; index > 0; --index)
        std::swap(shapes[index], shapes[static_cast<size_t>(m_world.Roll(0, static_cast<int>(index)))]);
    std::string picture;
    PutU16(picture, Proto::kCaptchaCells);
    // shapes[0] belongs to the pair, so the other cells draw from 1 on. That uses kCaptchaCells -
    // 1 shapes, and there must be at least that many.
    size_t next = 1;
    for (int cell = 0; cell < Proto::kCaptchaCells; ++cell) {
        const int shape = cell == question.first || cell == question.second ? shapes[0] : shapes[next++];
        std::string bits(kSide * kSide / 8, '\0');
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // One bit per pixel, row by row, lowest bit first: pixel 10 is bit 2 of byte 1.
            if (InShape(shape, pixel % kSide, pixel / kSide))
                bits[static_cast<size_t>(pixel / 8)] =
                    static_cast<char>(bits[static_cast<size_t>(pixel / 8)] | 1 << (pixel % 8));
        }
        PutU16(picture, static_cast<uint16_t>(bits.size()));
        picture += bits;
    }
    std::string packed(compressBound(static_cast<uLong>(picture.size())), '\0');
    // Goes in as the room available and comes back as the length used. compressBound allows for
    // the worst case, and the resize below cuts off the unused rest.
    uLongf packedLength = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedLength, reinterpret_cast<const Bytef*>(picture.data()),
             static_cast<uLong>(picture.size()));
    packed.resize(packedLength);
    // Scrambling comes after packing and works in place, so the client has to undo it with the
    // seed from imageParam before it can unpack.
    Proto::CaptchaScramble(question.seed, {reinterpret_cast<uint8_t*>(packed.data()), packed.size()});

    auto request = MakeMessage<Proto::CaptchaReq>();
    request.imageParam = question.seed;
    request.timeLimit = static_cast<uint16_t>(seconds);
    request.image.Assign(request.imageLength, packed);
    m_world.Tell(player, request);
}

bool QuestionRules::PointIn(const Question& question, int cell, int x, int y)
{
    const int mask = Proto::CaptchaPointMask(question.seed);
    x -= mask;
    y -= mask;
    // The cells lie four across and two down. After the mask is taken off, the point 300, 130 is
    // in column 2 and row 1, so in cell 1 * 4 + 2 = 6. The tests for negative values matter
    // because division rounds towards zero: -5 / 128 would otherwise count as column 0.
    return x >= 0 && y >= 0 && x < 4 * kCellSide && y < 2 * kCellSide && (y / kCellSide) * 4 + x / kCellSide == cell;
}

void QuestionRules::OnAnswer(Player& player, const Proto::CaptchaAck& answer)
{
    Question& question = player.role->State<Question>();
    if (!question.open)
        return;
    // Ask draws a new pair and seed and starts the time anew with the same number of seconds.
    if (answer.cell1 == Proto::kCaptchaNewPicture && answer.cell2 == Proto::kCaptchaNewPicture)
        return Ask(player, question.seconds);
    // Closed before it is judged, so each question takes one answer, right, wrong or late; a
    // further one is ignored above.
    question.open = false;
    if (question.time.IsOver())
        return m_world.TellError(player, "Too late: the question has timed out.");
    const std::string_view body = answer.answer.Chars(answer.answerLength);
    constexpr size_t kBodyLength = 17;
    // One mark byte and four numbers of four bytes, at 1, 5, 9 and 13, make 17. The length is
    // tested first so that the reads stay inside the body. Each point must lie in the cell it is
    // sent for.
    const bool wellFormed = body.size() == kBodyLength && body[0] == Proto::kCaptchaAnswerMark &&
                            PointIn(question, answer.cell1, ReadI32(body, 1), ReadI32(body, 5)) &&
                            PointIn(question, answer.cell2, ReadI32(body, 9), ReadI32(body, 13));
    // The order of the cells does not matter: for the pair 2 and 5 both 2, 5 and 5, 2 are right,
    // while 2, 2 fails because the cells must differ.
    const bool right = wellFormed && answer.cell1 != answer.cell2 &&
                       (answer.cell1 == question.first || answer.cell1 == question.second) &&
                       (answer.cell2 == question.first || answer.cell2 == question.second);
    m_world.TellError(player, right ? "Right: those two are alike." : "Wrong: those two are not alike.");
}

}  // namespace Practice
