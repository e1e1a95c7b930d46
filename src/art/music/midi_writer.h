// Standard MIDI Files (format 1) from a song held as notes per voice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::art {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kSixteenth = kTicksPerQuarter / 4;

struct Note {
    int tick = 0;
    int length = 0;
    int key = 60;
    int velocity = 80;
};

struct Voice {
    std::string name;
    int channel = 0;  // 9 is the General MIDI drum channel
    int program = 0;  // General MIDI program, counted from 0
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    std::vector<Note> notes;
};

struct Song {
    std::string title;
    double quarters_per_minute = 100;
    int beats_per_bar = 4;  // time signature numerator
    int beat_unit = 4;      // and denominator
    int length_ticks = 0;   // where every track ends
    std::vector<Voice> voices;
};

std::vector<std::uint8_t> EncodeMidi(const Song& song);
double SongSeconds(const Song& song);

}  // namespace kestrune::art
