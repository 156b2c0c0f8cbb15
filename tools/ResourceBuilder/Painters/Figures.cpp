// The cast of the starter content: every avatar part in all its actions and directions, and the portraits.
#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Painters/FigureCreatures.h"
#include "tools/ResourceBuilder/Painters/FigurePeople.h"
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>
#include <span>

namespace Resources {
namespace {

using enum Action;
using Modeller = std::function<void(FigureModel&, const Joint&, FigureMoment)>;
using Dresser = std::function<void(FigureModel&, const Skeleton&)>;

constexpr int kSide = 176;
constexpr FigureCamera kWorldCamera{kSide / 2.0f, kSide * 0.75f};
/// The directions from up to down, which the client mirrors for those that face left. The side views are turned a
/// little towards the viewer, so that faces show.
constexpr float kFacings[] = {0, 1.1f, 2.3f, 3.1f, 4};

// These lists decide which pictures exist: a frame is painted for the actions listed here and for
// no others. Riding is listed for players and for the mount, so that a rider has a horse picture
// to go with it.
constexpr Action kPlayerActions[] = {kStand, kWalk, kRun, kBeHit, kDie, kAttack, kCast, kRideStand, kRideMove};
constexpr Action kMonsterActions[] = {kStand, kWalk, kBeHit, kDie, kAttack};
constexpr Action kCharacterActions[] = {kStand};
constexpr Action kMountActions[] = {kRideStand, kRideMove};

// Part ids. Monsters and characters count from 1.
constexpr int kMonsterParts = 5000;
// The numbers follow the row order of kMonsters and kCharacters, so the slime is part 5001 and the
// elder part 6001. Moving a row, or inserting one in the middle, gives new ids to the rows after
// it.
constexpr int kCharacterParts = 6000;
constexpr int kHelmetPart = 27100;
constexpr int kManPointedHatPart = 27101;
constexpr int kWomanPointedHatPart = 27601;
constexpr int kShieldPart = 11001;
constexpr int kWingPart = 12001;
constexpr int kHorsePart = 13001;

// Portraits lie 100 ids apart, by the same count.
constexpr int64_t kMonsterHeads = 1899100000;
constexpr int64_t kCharacterHeads = 1899200000;
constexpr int64_t kCharacterBusts = 1899300000;
/// Monster heads that the content delivery alone has, in a pack of their own: the client downloads one when it first
/// draws it, as when a player first picks a slime.
constexpr int64_t kDownloadedMonsterHeads = 1899105000;

// Serves twice: as the clothes of part 8100, and as the body that hides parts of the other layers
// in PaintPlayerLayer and PaintPreview. A change to it shows in both.
constexpr Outfit kPlainMan{Outfit::kTunic, 0xE4D5B0, 0xA9824F, 0x5E6B84};

// The drawing functions keep references to rows of this table, and of kHair, kPointedHats and
// kWeapons. That holds because these are constants at namespace scope, which live as long as the
// program.
constexpr struct {
    int part;
    Outfit outfit;
} kClothes[] = {
    {8100, kPlainMan},
    {8101, {Outfit::kArmour, 0xB8332F, 0xF2C24A, 0x4A3A3C}},
    {8102, {Outfit::kRobe, 0x4659C4, 0xF2C24A, 0x2E3466}},
    {8103, {Outfit::kCoat, 0xF1EEDF, 0x2C9A84, 0x35504F}},
    {8104, {Outfit::kRobe, 0xF59FB4, 0x8CCB6B, 0xF1EEDF}},
    {8150, {Outfit::kTunic, 0xF0DFC0, 0xD0796F, 0x8A6470, true}},
    {8151, {Outfit::kArmour, 0xD0413F, 0xF2C24A, 0x4A3A3C, true}},
    {8152, {Outfit::kRobe, 0x8452CC, 0xF7D877, 0x2E3466, true}},
    {8153, {Outfit::kCoat, 0xF6F4EA, 0x45B89A, 0x35504F, true}},
};

constexpr struct {
    int part;
    HairStyle style;
    Rgb color;
    Rgb ribbon;
} kHair[] = {
    {7000, HairStyle::kShort, 0x7A4A2B, 0},
    {7001, HairStyle::kShort, 0x3A3346, 0},
    {7050, HairStyle::kLong, 0x7A4A2B, 0},
    {7052, HairStyle::kLong, 0x3A3346, 0},
    {27000, HairStyle::kSpiky, 0x8A4B26, 0xD5382F},
    {27001, HairStyle::kShort, 0xD5DAEA, 0xF2C24A},
    {27002, HairStyle::kTopknot, 0x3A3346, 0x2C9A84},
    {27500, HairStyle::kPonytail, 0xD8642C, 0xF2C24A},
    {27501, HairStyle::kLong, 0xF5D272, 0xF7D877},
    {27502, HairStyle::kBuns, 0x3F3550, 0x45B89A},
};

/// Hats are items, worn in the figure's hat layer, which takes the place of the hair: so each carries the hair that
/// shows under its brim, and the option to hide hats shows the wearer's own hair instead.
constexpr struct {
    int part;
    // A part of kHair. It must be in that table, because both lookups read the row they find
    // straight away.
    int hair;
    Rgb color;
} kPointedHats[] = {
    {kManPointedHatPart, 27001, 0x3A4BAE},
    {kWomanPointedHatPart, 27501, 0x7343BC},
};

constexpr struct {
    int part;
    Weapon kind;
    Rgb color;
    Rgb accent;
} kWeapons[] = {
    {9101, Weapon::kSword, 0xCFD8E3, 0x8C7A66},      {9102, Weapon::kStaff, 0x93602F, 0x6FD48A},
    {9103, Weapon::kCharmSword, 0xD99A62, 0xD5382F}, {9111, Weapon::kSword, 0xBFEBFF, 0xF2C24A},
    {9112, Weapon::kStaff, 0xE0AE3E, 0xFF5A30},      {9113, Weapon::kCharmSword, 0x84E6B4, 0xF2C24A},
};

constexpr struct {
    void (*add)(FigureModel&, const Joint&, FigureMoment);
    FigureCamera portrait;
    // Picks the base id of the head as well as the flag on its picture: the slime's head is
    // 1899105100 instead of 1899100100.
    bool headDownloaded = false;
} kMonsters[] = {
    {AddSlime, {48, 80, 1.8f, 12}, true}, {AddBoar, {33, 86, 1.7f, 12}},    {AddWolf, {26, 122, 2.1f, 12}},
    {AddSpider, {42, 76, 1.6f, 18}},      {AddTreant, {47, 128, 1.55f, 6}},
};

void DressElder(FigureModel& model, const Skeleton& skeleton)
{
    AddBody(model, skeleton, {Outfit::kRobe, 0x7A6A9C, 0xE8DDB8, 0x4A3A3C});
    AddHair(model, skeleton, HairStyle::kFringe, 0xF2F2F2, 0);
    AddBeard(model, skeleton, 16, 0xF2F2F2);
    AddWeapon(model, skeleton, Weapon::kStaff, 0x7B5230, 0xF2C24A);
}

void DressMerchant(FigureModel& model, const Skeleton& skeleton)
{
    AddBody(model, skeleton, {Outfit::kApron, 0xE58A36, 0xFFF6E4, 0x8A6470, true});
    AddHair(model, skeleton, HairStyle::kBuns, 0x8B4A2E, 0xD5382F);
    const Joint purse = skeleton.arms[1].end;
    model.Ball(purse, {0, -3, -6}, 5.5f, 0xC9A15A);
    model.Ball(purse, {0, 2, -7}, 2.4f, 0xFFD84A);
}

void DressSmith(FigureModel& model, const Skeleton& skeleton)
{
    AddBody(model, skeleton, {Outfit::kApron, 0x66707F, 0x7C4A2A, 0x3F3A40, false, 0xE8B088, 1.25f});
    AddHair(model, skeleton, HairStyle::kFringe, 0xB4512A, 0);
    AddBeard(model, skeleton, 7, 0xB4512A);
    AddWeapon(model, skeleton, Weapon::kHammer, 0x9AA5B4, 0);
}

void DressRanger(FigureModel& model, const Skeleton& skeleton)
{
    AddBody(model, skeleton, {Outfit::kCoat, 0x3F7F45, 0x8A6238, 0x4A3A2C});
    AddHair(model, skeleton, HairStyle::kShort, 0x5A3A28, 0);
    const Joint cap = skeleton.head.Pitch(22).Move({0, 0, 7});
    model.Dome(cap, {15, 18, 11}, 0, 0x2F6A3C);
    model.Oval(cap.Move({11, -4, 10}).Pitch(35), {}, {1.2f, 2.6f, 10}, 0xD5382F);
    AddWeapon(model, skeleton, Weapon::kBow, 0x93602F, 0xFFF6DE);
}

void DressFortuneTeller(FigureModel& model, const Skeleton& skeleton)
{
    AddBody(model, skeleton, {Outfit::kRobe, 0x5B3A7A, 0xF2C24A, 0x2E2440, true});
    AddHair(model, skeleton, HairStyle::kLong, 0xC8C8D0, 0x7343BC);
    // The small pale ball is a glint on the large one: its centre lies about 4.9 from the other's,
    // inside the radius of 6.5, and its own radius of 2 carries it just through the surface.
    const Joint hand = skeleton.arms[1].end;
    model.Ball(hand, {0, -4, -7}, 6.5f, 0x8FD0FF);
    model.Ball(hand, {-2, -6, -11}, 2.0f, 0xF1EEDF);
}

constexpr void (*kCharacters[])(FigureModel&, const Skeleton&) = {DressElder, DressMerchant, DressSmith, DressRanger,
                                                                  DressFortuneTeller};

// Paints one part in full: a picture for each direction and each frame of the given actions. The
// modeller builds the figure anew for each picture, from the turned root joint and the moment.
void PaintPart(Gallery& gallery, int part, std::span<const Action> actions, const Modeller& modeller)
{
    for (const Action action : actions) {
        for (int direction = 0; direction < std::ssize(kFacings); ++direction) {
            for (int frame = 0; frame < FrameCountOf(action); ++frame) {
                // Captured by value, the modeller included, so that the function still works if it
                // is run after these loops have ended.
                const auto draw = [=](cairo_t* cairo) {
                    FigureModel model;
                    modeller(model, FigureModel::Facing(kFacings[direction]), {action, frame});
                    model.Draw(cairo, kSide, kSide, kWorldCamera);
                };
                // Frame, direction and action take their own decimal places: direction 3 and frame
                // 5 of an action with the value 2 add 2305 to the part's base. An action can have
                // at most 100 frames before its ids run into the next direction.
                const int64_t id = part * kIdsPerPackKey + static_cast<int>(action) * 1000 + direction * 100 + frame;
                // World pictures are trimmed. The previews are not, as their layers have to share
                // one canvas to line up.
                gallery.Paint(id, kSide, kSide, draw).trim = true;
            }
        }
    }
}

// Turns a dresser into a modeller by first posing a skeleton for the moment. Monsters need no such
// step, because their functions take the root joint itself. The dresser is copied into the result,
// which can thus outlive the argument.
Modeller Person(const Dresser& dress)
{
    return
        [dress](FigureModel& model, const Joint& root, FigureMoment moment) { dress(model, Skeleton(root, moment)); };
}

/// The client stacks a player's layers in a fixed order, so each leaves out what the mount hides, and all but the
/// clothes what the body hides.
void PaintPlayerLayer(Gallery& gallery, int part, const Dresser& dress, bool onBody = true)
{
    // The order matters here: horse and body go in first, KeepAsMask turns them into what hides,
    // and what the dresser adds after that is the layer itself. Added after the mask, the body
    // would be painted into the hats and weapons too.
    PaintPart(gallery, part, kPlayerActions, [=](FigureModel& model, const Joint& root, FigureMoment moment) {
        const Skeleton skeleton(root, moment);
        if (moment.IsRiding())
            AddHorse(model, root, moment);
        // The clothes pass false, since their dresser adds the body itself. Under the other layers
        // it is the plain man who hides things, whichever clothes they are later combined with.
        if (onBody)
            AddBody(model, skeleton, kPlainMan);
        model.KeepAsMask();
        dress(model, skeleton);
    });
}

void PaintPlayers(Gallery& gallery)
{
    for (const auto& clothes : kClothes) {
        const auto dress = [&clothes](auto& model, const auto& skeleton) { AddBody(model, skeleton, clothes.outfit); };
        PaintPlayerLayer(gallery, clothes.part, dress, false);
    }
    for (const auto& hair : kHair) {
        PaintPlayerLayer(gallery, hair.part, [&hair](auto& model, const auto& skeleton) {
            AddHair(model, skeleton, hair.style, hair.color, hair.ribbon);
        });
    }
    for (const auto& hat : kPointedHats) {
        const auto hair = std::ranges::find(kHair, hat.hair, [](const auto& each) { return each.part; });
        PaintPlayerLayer(gallery, hat.part, [&hat, hair](auto& model, const auto& skeleton) {
            AddHair(model, skeleton, hair->style, hair->color, hair->ribbon);
            // The hat has one colour of its own. Its second is the ribbon colour of the hair below
            // it, so part 27101 gets 0xF2C24A from hair 27001.
            AddPointedHat(model, skeleton, hat.color, hair->ribbon);
        });
    }
    for (const auto& weapon : kWeapons) {
        PaintPlayerLayer(gallery, weapon.part, [&weapon](auto& model, const auto& skeleton) {
            AddWeapon(model, skeleton, weapon.kind, weapon.color, weapon.accent);
        });
    }
    PaintPlayerLayer(gallery, kHelmetPart, AddHelmet);
    PaintPlayerLayer(gallery, kShieldPart, AddShield);
    PaintPlayerLayer(gallery, kWingPart, AddWings);
    PaintPart(gallery, kHorsePart, kMountActions, AddHorse);
}

// Puts the figure in a default moment and turns it to 3.55, between the last two world directions,
// 3.1 and 4. The caller's canvas and camera decide how much of it shows.
void DrawPortrait(cairo_t* cairo, int width, int height, const FigureCamera& camera, const Modeller& modeller)
{
    constexpr float kHalfTurned = 3.55f;
    FigureModel model;
    modeller(model, FigureModel::Facing(kHalfTurned), {});
    model.Draw(cairo, width, height, camera);
}

/// A medallion.
Picture& PaintHead(Gallery& gallery, int64_t id, const FigureCamera& camera, const Modeller& modeller)
{
    constexpr int kHeadSide = 96;
    return gallery.Paint(id, kHeadSide, kHeadSide, [=](cairo_t* cairo) {
        constexpr double kRadius = kHeadSide / 2.0;
        // A circle of radius 47 round the middle of the canvas; the pixel left free keeps its soft
        // edge from being cut by the border. The clip has to be set before the backdrop and the
        // figure are drawn, so that both end at the circle and the corners stay clear.
        cairo_arc(cairo, kRadius, kRadius, kRadius - 1, 0, 2 * std::numbers::pi);
        cairo_clip(cairo);
        cairo_set_source_rgb(cairo, 0.2, 0.25, 0.32);
        cairo_paint(cairo);
        DrawPortrait(cairo, kHeadSide, kHeadSide, camera, modeller);
    });
}

void PaintBust(Gallery& gallery, int64_t id, const Modeller& modeller)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 280;
    gallery.Paint(id, kWidth, kHeight, [=](cairo_t* cairo) {
        DrawPortrait(cairo, kWidth, kHeight, {135, 340, 3.8f, 8}, modeller);
    });
}

// The figure on the equipment pages: layers of one standing player, each of one canvas, that the page lays over each
// other. Worn items show as their big icons, so the clothes and weapons paint theirs here.
constexpr int kPreviewSide = 300;
constexpr FigureCamera kPreviewCamera{kPreviewSide / 2.0f, kPreviewSide * 0.95f, 3.0f, 10};
constexpr int64_t kBigIcons = 1891000000;
/// The bare man and woman, then their hair, for a page to take as its cells' default pictures.
constexpr int64_t kBareFigures = 1891100000;
/// Plus a hair part: that hair on the figure, which a page shows for the role's own hair.
constexpr int64_t kHairFigures = 1891200000;

// Ties an item to the part that is worn in the world. Item 201 leads to part 8101 in kClothes and
// gives picture 1891000201; item 101 leads to part 9101 in kWeapons. A part in neither table would
// paint nothing, without an error.
constexpr struct {
    int item;
    int part;
} kWornLooks[] = {
    {101, 9101}, {102, 9102}, {103, 9103}, {111, 9111}, {112, 9112}, {113, 9113}, {201, 8101},
    {202, 8102}, {203, 8103}, {204, 8104}, {205, 8151}, {206, 8152}, {207, 8153},
};

// The still counterpart of PaintPlayerLayer: one pose, one direction and no horse. With onBody
// set, the plain man hides what he covers and is himself left out; otherwise the dresser has to
// bring the body.
void PaintPreview(Gallery& gallery, int64_t id, const Dresser& dress, bool onBody)
{
    gallery.Paint(id, kPreviewSide, kPreviewSide, [=](cairo_t* cairo) {
        constexpr float kHalfTurned = 3.55f;
        FigureModel model;
        const Skeleton skeleton(FigureModel::Facing(kHalfTurned), {});
        if (onBody) {
            AddBody(model, skeleton, kPlainMan);
            model.KeepAsMask();
        }
        dress(model, skeleton);
        model.Draw(cairo, kPreviewSide, kPreviewSide, kPreviewCamera);
    });
}

void PaintPreviews(Gallery& gallery)
{
    for (const auto& [item, part] : kWornLooks) {
        for (const auto& clothes : kClothes) {
            if (clothes.part == part)
                PaintPreview(
                    gallery, kBigIcons + item,
                    [&clothes](auto& model, const auto& skeleton) { AddBody(model, skeleton, clothes.outfit); }, false);
        }
        for (const auto& weapon : kWeapons) {
            if (weapon.part == part)
                PaintPreview(
                    gallery, kBigIcons + item,
                    [&weapon](auto& model, const auto& skeleton) {
                        AddWeapon(model, skeleton, weapon.kind, weapon.color, weapon.accent);
                    },
                    true);
        }
    }
    // Headgear takes the hair's layer, as in the world: the helmet alone, the hat over the hair under its brim, the
    // man's and the woman's.
    constexpr int kHelmetItem = 301;
    // In step with the rows of kPointedHats: 303 is the man's and 304 the woman's. A change of
    // order there would swap the two pictures.
    constexpr int kPointedHatItems[] = {303, 304};
    PaintPreview(gallery, kBigIcons + kHelmetItem, AddHelmet, true);
    for (size_t sex = 0; sex < std::size(kPointedHatItems); ++sex) {
        const auto& shownHat = kPointedHats[sex];
        const auto hatHair = std::ranges::find(kHair, shownHat.hair, [](const auto& each) { return each.part; });
        PaintPreview(
            gallery, kBigIcons + kPointedHatItems[sex],
            [hatHair, color = shownHat.color](auto& model, const auto& skeleton) {
                AddHair(model, skeleton, hatHair->style, hatHair->color, hatHair->ribbon);
                AddPointedHat(model, skeleton, color, hatHair->ribbon);
            },
            true);
    }
    // Covers all of kHair, also the kinds that go under a hat: part 7000 gives picture 1891207000.
    for (const auto& hair : kHair) {
        PaintPreview(
            gallery, kHairFigures + hair.part,
            [&hair](auto& model, const auto& skeleton) {
                AddHair(model, skeleton, hair.style, hair.color, hair.ribbon);
            },
            true);
    }
    // Index 0 is the man and 1 the woman. The bodies take 1891100000 and 1891100001, and their
    // hair, two further on, 1891100002 and 1891100003.
    constexpr int kBareParts[] = {8100, 8150};
    constexpr int kBareHair[] = {7000, 7050};
    for (int sex = 0; sex < 2; ++sex) {
        for (const auto& clothes : kClothes) {
            if (clothes.part == kBareParts[sex])
                PaintPreview(
                    gallery, kBareFigures + sex,
                    [&clothes](auto& model, const auto& skeleton) { AddBody(model, skeleton, clothes.outfit); }, false);
        }
        for (const auto& hair : kHair) {
            if (hair.part == kBareHair[sex])
                PaintPreview(
                    gallery, kBareFigures + 2 + sex,
                    [&hair](auto& model, const auto& skeleton) {
                        AddHair(model, skeleton, hair.style, hair.color, hair.ribbon);
                    },
                    true);
        }
    }
}

}  // namespace

void PaintFigures(Gallery& gallery)
{
    PaintPlayers(gallery);
    PaintPreviews(gallery);
    // The number is raised at the end of the body, so a continue before that would give two
    // monsters the same ids.
    for (int number = 1; const auto& monster : kMonsters) {
        PaintPart(gallery, kMonsterParts + number, kMonsterActions, monster.add);
        const int64_t heads = monster.headDownloaded ? kDownloadedMonsterHeads : kMonsterHeads;
        PaintHead(gallery, heads + 100 * number, monster.portrait, monster.add).downloaded = monster.headDownloaded;
        ++number;
    }
    // Characters are dressers, so Person has to wrap them. They share one portrait camera, where
    // each monster brings its own.
    for (int number = 1; const auto dress : kCharacters) {
        PaintPart(gallery, kCharacterParts + number, kCharacterActions, Person(dress));
        PaintHead(gallery, kCharacterHeads + 100 * number, {47, 166, 2, 8}, Person(dress));
        PaintBust(gallery, kCharacterBusts + 100 * number, Person(dress));
        ++number;
    }
}

}  // namespace Resources
