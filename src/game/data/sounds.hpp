#pragma once

#include "engine/audio.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vesk::game {

// Every sound of the game, loaded once at start-up and kept for the run.
struct Sounds
{
    engine::Sound end_sound, vesk_sound, wind_sound, river_sound, suidou_sound, key2_sound, key_open_sound,
        key_open2_sound, key_open3_sound, hikidasi_open_sound, hikidasi_close_sound, bank_tyotto_sound,
        bank_close_sound, bank_open_sound, nuno_vesk_sound, treasure_switch_sound, wood_sound, wood2_sound,
        key_drop_sound, wood_move_sound, wood_move2_sound, shelf_tyotto_sound, shelf_tyotto2_sound,
        bank_switch_sound, picture2_sound, key_sasu_sound, key_toru_sound, carpet_sound, locker_open_sound,
        locker_close_sound, locker_tyotto_sound, locker_switch_sound, locker_switch3_sound,
        picture_close_sound, wood_tyotto_sound, woodbox_close_sound, hari_sound, ita_sound, ita2_sound,
        stone_put_sound, c_door_open_sound, door_close_sound, driver_put_sound, c_door_tyotto_sound,
        shelf_close_sound, treasure_open_sound, treasure_close_sound, rust_switch_sound, sound_open_sound,
        sound_close_sound, a_wood1_switch_sound, a_wood2_switch_sound, a_wood3_switch_sound, renga_drop_sound,
        chain_sound, chain1_sound, chain2_sound, stone_sound, tikudenki_enter_sound, tikudenki_switch_sound,
        tikudenki_light_sound, tikudenki_light2_sound, tikudenki_handle_tukeru_sound,
        tikudenki_handle_mawasu_sound, tikudenki_handle_mawasu2_sound, tikudenki_handle_mawasu3_sound,
        gentouki_switch_sound, gentouki_tyotto_sound, gentouki_open_sound, gentouki_film_sound, hasigo_sound,
        hasigo_noboru_sound, hasigo_noboru2_sound, hammer_sound, kugi_nuku_sound, book_open_close_sound,
        book_page_sound, memo2_sound, stove_open_sound, stove_close_sound, fire_syouka_sound,
        danro_fire_sound, danro_fire2_sound, rousoku_sound, wood_dokasu_sound, soto_door_open_sound,
        soto_door_close_sound, soto_door_tyotto_sound, soto_huta_open_sound, soto_key_sound, soto_key2_sound,
        totte_drop_sound, radio_mawasu_sound, radio_noise_sound, lump_switch1_sound, kantera_open_sound,
        kantera_close_sound, asahimo_yaku_sound, nuno_huku_sound, nuno_huku2_sound, floor_sound, floor2_sound,
        sub_c_kaiga_sound, sub_c_kaiga2_sound, neji_sound, driver_sound, driver2_sound, oil_sasu_sound,
        key_move_sound, ink_sound, ink2_sound, horu_sound, suna_ireru_sound, renga_osu_sound, pipe_sound,
        bolt_sound, taru_lever_sound, taru_lever2_sound, bulb_sound, hari_ito_sound, asabukuro_nuu_sound,
        asabukuro_nuu2_sound, angouban_sound, angouban2_sound, bottle_kumu_sound, last_switch_sound,
        last_switch2_sound, last_cut00_sound, last_door2_sound, last_door_sound, item_get_sound,
        item_select_sound, item_sound, menu_sound, button_sound;
};

struct SoundFile
{
    std::string_view handle;
    engine::Sound Sounds::*member;
    std::string_view file;
};

// The bank's one table: each handle with its file.
std::span<const SoundFile> soundFiles();
// The file a handle loads: its own, else sound/<handle without _sound>.wav.
std::string soundPath(const SoundFile& sound);

// `soundLoad`: loads every handle of the bank.
void soundLoad(Sounds& sounds, engine::Audio& audio);

// The channel list `sChannel`: entry i holds channel number i + 1.
using ChannelList = std::array<int, engine::Audio::channelCount>;
// Sets every channel to volume 1 and returns the list of the channel numbers.
ChannelList setUpChannels(engine::Audio& audio);

// The fixed channels of the plan; start-up names none of them.
inline constexpr int endMusicChannel = 14;
inline constexpr int weatherChannel = 20;
inline constexpr int radioChannel = 21;
inline constexpr int windChannel = 22;
inline constexpr int clickChannel = 29;
inline constexpr int itemGetChannel = 30;
inline constexpr int panelOpenChannel = 31;
inline constexpr int panelCloseChannel = 32;

} // namespace vesk::game
