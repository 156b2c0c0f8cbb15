-- The options menu and the settings pages, by touch. A protection row that is set up here drinks a potion.

quick_enter { name = "Arden", job = 1 }
server("clear_monsters", "village")

tap("Options")
tap("SoundSet")
local music = wait_for("AudioSet/RangeBGMVol")
drag(music, { x = music.x + 120, y = music.y })
screenshot("sound")
tap("AudioSet/OK")
wait_gone("AudioSet")
tap("GraphicSet")
tap("VedioSet/Reset")
tap("VedioSet/Cancle")
wait_gone("VedioSet")

tap("GameSet")
wait_for("GameSettingBasic/EditScale2")
expect(tonumber(text_of("EditScale2"):match("%d+")) > 80, "the louder music")
tap("SlideScale3")
expect_equal(text_of("EditScale3"), "50%")
screenshot("general")

tap("GameSettingDlg/Page1")
server("give", "Arden", "health_potion_l", 2)
tap("Combox0")
screenshot("protection")
tap_text("Large Health Potion")
expect_equal(text_of("Combox0"), "Large Health Potion")
fill("HPEdit0", "90")
tap("GameProtectSetting/Check0")
server("hurt", "Arden", math.floor(role().hp / 4))
wait_until(function() return tonumber(server("count", "Arden", "health_potion_l")) == 1 end, nil, "the potion")

for _, page in ipairs { { 2, "battle" }, { 3, "loot" }, { 6, "chat" } } do
    tap("GameSettingDlg/Page" .. page[1])
    screenshot(page[2])
end

tap("GameSettingDlg/Page4")
tap("SlideRocker")
expect_equal(text_of("EditRocker"), "200")
tap("SlideRockerPosX")
expect_equal(text_of("EditRockerPosX"), "145")
tap("CheckSkillBarType")
screenshot("controls")

tap("GameSettingDlg/Close")
wait_gone("GameSettingDlg")
tap("BackGame")
wait_gone("SystemSet")
