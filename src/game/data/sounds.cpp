/*
 * Ties each sound handle in Sounds to the file it is loaded from, through one constant table. Each
 * row pairs a handle's name with a pointer to its member; soundPath turns a row into a path, and
 * soundLoad walks the rows and stores what the audio engine returns through that pointer. A row
 * without a path gets one built from the handle's name, so renaming such a handle also changes the
 * file it loads. setUpChannels stands apart and prepares the channel numbers and volumes.
 */
#include "sounds.hpp"

namespace vesk::game {

namespace {

// Builds one row from the bare member name, so the text and the member pointer can't differ. The
// empty literal joins with the path after it, or stands alone when none is given:
// VESK_SOUND(wood_sound) yields "wood_sound", &Sounds::wood_sound, "". The join works on string
// literals only, so a path can't be a variable.
#define VESK_SOUND(name, ...)                                                                                \
    SoundFile                                                                                                \
    {                                                                                                        \
#name, &Sounds::name, "" __VA_ARGS__                                                                 \
    }

// The length is deduced from the rows, so a new sound needs a member in Sounds, a row here and a
// higher number in the assert below. A path is written out where the name doesn't lead to it:
// a_wood3_switch_sound loads a_wood4.wav. Handles may share a file, as floor2_sound and
// sub_c_kaiga_sound do; each still gets its own load call.
const std::array table = {
    VESK_SOUND(end_sound, "sound/xxx.mp3"),
    VESK_SOUND(vesk_sound, "sound/tm2_vesk003.wav"),
    VESK_SOUND(wind_sound, "sound/wind2.wav"),
    VESK_SOUND(river_sound, "sound/water2.wav"),
    VESK_SOUND(suidou_sound, "sound/water04.wav"),
    VESK_SOUND(key2_sound),
    VESK_SOUND(key_open_sound),
    VESK_SOUND(key_open2_sound),
    VESK_SOUND(key_open3_sound),
    VESK_SOUND(hikidasi_open_sound),
    VESK_SOUND(hikidasi_close_sound),
    VESK_SOUND(bank_tyotto_sound, "sound/130222_133558_tyotto.wav"),
    VESK_SOUND(bank_close_sound, "sound/081219_xxx068_d50.wav"),
    VESK_SOUND(bank_open_sound, "sound/081219_xxx067_d50.wav"),
    VESK_SOUND(nuno_vesk_sound, "sound/080417_060122_d50_vesk.wav"),
    VESK_SOUND(treasure_switch_sound),
    VESK_SOUND(wood_sound),
    VESK_SOUND(wood2_sound),
    VESK_SOUND(key_drop_sound),
    VESK_SOUND(wood_move_sound),
    VESK_SOUND(wood_move2_sound),
    VESK_SOUND(shelf_tyotto_sound),
    VESK_SOUND(shelf_tyotto2_sound),
    VESK_SOUND(bank_switch_sound),
    VESK_SOUND(picture2_sound),
    VESK_SOUND(key_sasu_sound),
    VESK_SOUND(key_toru_sound),
    VESK_SOUND(carpet_sound),
    VESK_SOUND(locker_open_sound),
    VESK_SOUND(locker_close_sound),
    VESK_SOUND(locker_tyotto_sound),
    VESK_SOUND(locker_switch_sound),
    VESK_SOUND(locker_switch3_sound),
    VESK_SOUND(picture_close_sound),
    VESK_SOUND(wood_tyotto_sound),
    VESK_SOUND(woodbox_close_sound),
    VESK_SOUND(hari_sound),
    VESK_SOUND(ita_sound),
    VESK_SOUND(ita2_sound),
    VESK_SOUND(stone_put_sound),
    VESK_SOUND(c_door_open_sound),
    VESK_SOUND(door_close_sound),
    VESK_SOUND(driver_put_sound),
    VESK_SOUND(c_door_tyotto_sound),
    VESK_SOUND(shelf_close_sound),
    VESK_SOUND(treasure_open_sound),
    VESK_SOUND(treasure_close_sound),
    VESK_SOUND(rust_switch_sound),
    VESK_SOUND(sound_open_sound),
    VESK_SOUND(sound_close_sound),
    VESK_SOUND(a_wood1_switch_sound, "sound/a_wood1.wav"),
    VESK_SOUND(a_wood2_switch_sound, "sound/a_wood2.wav"),
    VESK_SOUND(a_wood3_switch_sound, "sound/a_wood4.wav"),
    VESK_SOUND(renga_drop_sound),
    VESK_SOUND(chain_sound),
    VESK_SOUND(chain1_sound),
    VESK_SOUND(chain2_sound),
    VESK_SOUND(stone_sound),
    VESK_SOUND(tikudenki_enter_sound),
    VESK_SOUND(tikudenki_switch_sound),
    VESK_SOUND(tikudenki_light_sound),
    VESK_SOUND(tikudenki_light2_sound),
    VESK_SOUND(tikudenki_handle_tukeru_sound),
    VESK_SOUND(tikudenki_handle_mawasu_sound),
    VESK_SOUND(tikudenki_handle_mawasu2_sound),
    VESK_SOUND(tikudenki_handle_mawasu3_sound),
    VESK_SOUND(gentouki_switch_sound),
    VESK_SOUND(gentouki_tyotto_sound),
    VESK_SOUND(gentouki_open_sound),
    VESK_SOUND(gentouki_film_sound),
    VESK_SOUND(hasigo_sound),
    VESK_SOUND(hasigo_noboru_sound),
    VESK_SOUND(hasigo_noboru2_sound),
    VESK_SOUND(hammer_sound),
    VESK_SOUND(kugi_nuku_sound),
    VESK_SOUND(book_open_close_sound),
    VESK_SOUND(book_page_sound),
    VESK_SOUND(memo2_sound),
    VESK_SOUND(stove_open_sound, "sound/metal_door_close_2.wav"),
    VESK_SOUND(stove_close_sound),
    VESK_SOUND(fire_syouka_sound),
    VESK_SOUND(danro_fire_sound),
    VESK_SOUND(danro_fire2_sound),
    VESK_SOUND(rousoku_sound),
    VESK_SOUND(wood_dokasu_sound),
    VESK_SOUND(soto_door_open_sound),
    VESK_SOUND(soto_door_close_sound),
    VESK_SOUND(soto_door_tyotto_sound),
    VESK_SOUND(soto_huta_open_sound),
    VESK_SOUND(soto_key_sound),
    VESK_SOUND(soto_key2_sound),
    VESK_SOUND(totte_drop_sound),
    VESK_SOUND(radio_mawasu_sound),
    VESK_SOUND(radio_noise_sound, "sound/radio1.wav"),
    VESK_SOUND(lump_switch1_sound),
    VESK_SOUND(kantera_open_sound),
    VESK_SOUND(kantera_close_sound),
    VESK_SOUND(asahimo_yaku_sound),
    VESK_SOUND(nuno_huku_sound),
    VESK_SOUND(nuno_huku2_sound),
    VESK_SOUND(floor_sound),
    VESK_SOUND(floor2_sound, "sound/070217_xx1115_xxx_floor2.wav"),
    VESK_SOUND(sub_c_kaiga_sound, "sound/070217_xx1115_xxx_floor2.wav"),
    VESK_SOUND(sub_c_kaiga2_sound, "sound/gentouki_tyotto.wav"),
    VESK_SOUND(neji_sound),
    VESK_SOUND(driver_sound),
    VESK_SOUND(driver2_sound),
    VESK_SOUND(oil_sasu_sound),
    VESK_SOUND(key_move_sound),
    VESK_SOUND(ink_sound),
    VESK_SOUND(ink2_sound),
    VESK_SOUND(horu_sound),
    VESK_SOUND(suna_ireru_sound),
    VESK_SOUND(renga_osu_sound),
    VESK_SOUND(pipe_sound),
    VESK_SOUND(bolt_sound),
    VESK_SOUND(taru_lever_sound),
    VESK_SOUND(taru_lever2_sound),
    VESK_SOUND(bulb_sound),
    VESK_SOUND(hari_ito_sound),
    VESK_SOUND(asabukuro_nuu_sound),
    VESK_SOUND(asabukuro_nuu2_sound),
    VESK_SOUND(angouban_sound),
    VESK_SOUND(angouban2_sound),
    VESK_SOUND(bottle_kumu_sound),
    VESK_SOUND(last_switch_sound),
    VESK_SOUND(last_switch2_sound),
    VESK_SOUND(last_cut00_sound),
    VESK_SOUND(last_door2_sound),
    VESK_SOUND(last_door_sound),
    VESK_SOUND(item_get_sound, "sound/item03.wav"),
    VESK_SOUND(item_select_sound, "sound/walkman_switch_osu.wav"),
    VESK_SOUND(item_sound, "sound/sha01.wav"),
    VESK_SOUND(menu_sound, "sound/sha00.wav"),
    VESK_SOUND(button_sound, "sound/CLICKS026.wav"),
};

#undef VESK_SOUND

static_assert(table.size() == 135);
// Compares sizes, so Sounds may hold nothing but engine::Sound members. A member added without a
// row stops the build. Rows are counted, not matched by name, so each member must appear exactly
// once.
static_assert(sizeof(Sounds) == table.size() * sizeof(engine::Sound), "every handle has its row");

} // namespace

std::string soundPath(const SoundFile& s)
{
    if (!s.file.empty())
        return std::string(s.file);
    // The last six characters are cut without being looked at, so a row with no path needs a
    // handle ending in _sound: key2_sound gives sound/key2.wav.
    std::string_view stem = s.handle;
    stem.remove_suffix(std::string_view("_sound").size());
    return "sound/" + std::string(stem) + ".wav";
}

std::span<const SoundFile> soundFiles()
{
    return table;
}

void soundLoad(Sounds& sounds, engine::Audio& audio)
{
    // The member pointer picks the field to fill, so no handle is named here. A second call
    // replaces the handles already in sounds.
    for (const auto& s : table)
        sounds.*s.member = audio.load(soundPath(s));
}

ChannelList setUpChannels(engine::Audio& audio)
{
    ChannelList list{};
    // Channel numbers start at 1 and array entries at 0, hence the i - 1. The loop includes
    // channelCount itself, so the list is filled to its end.
    for (int i = 1; i <= engine::Audio::channelCount; ++i) {
        list[static_cast<std::size_t>(i - 1)] = i;
        audio.setVolume(i, 1);
    }
    return list;
}

} // namespace vesk::game
