/*
 * Turns a song of notes at absolute ticks into the bytes of a Standard MIDI File. EncodeMidi
 * writes the header, then a conductor track with title, metre and tempo, then one track per voice,
 * and gathers the events of each track in a plain list. Chunk sorts that list, turns ticks into
 * deltas and puts the byte count in front, so events may be gathered in whatever order is handy as
 * long as their ticks and order ranks are right.
 */
#include "art/music/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kestrune::art {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Event {
    int tick;
    int order;  // note-offs first at a tick, so a repeated key is released before it sounds
    Bytes data;
};

// Seven bits go into each byte, lowest group first into buf and then out in reverse, with the top
// bit set on all but the last byte. A delta of 480 becomes 0x83 0x60. Five bytes are enough for a
// full 32-bit value.
void PutVarLen(Bytes& out, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
    while (n > 0) out.push_back(buf[--n]);
}

void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Meta(std::uint8_t type, const Bytes& payload) {
    Bytes b = {0xFF, type};
    PutVarLen(b, static_cast<std::uint32_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes Chunk(std::vector<Event> events, int end_tick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    int now = 0;
    for (const Event& e : events) {
        // Deltas are unsigned, so the sort has to come first and no tick may be negative.
        PutVarLen(body, static_cast<std::uint32_t>(e.tick - now));
        now = e.tick;
        body.insert(body.end(), e.data.begin(), e.data.end());
    }
    // Events later than end_tick push the end of the track back instead of giving a negative
    // delta.
    PutVarLen(body, static_cast<std::uint32_t>(std::max(0, end_tick - now)));
    const Bytes eot = Meta(0x2F, {});
    body.insert(body.end(), eot.begin(), eot.end());
    Bytes chunk = Text("MTrk");
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// The floor is 1 because a note-on with velocity 0 counts as a note-off in MIDI.
std::uint8_t Clamp7(int v) { return static_cast<std::uint8_t>(std::clamp(v, 1, 127)); }

}  // namespace

std::vector<std::uint8_t> EncodeMidi(const Song& song) {
    Bytes out = Text("MThd");
    Put32(out, 6);
    const size_t tracks = song.voices.size() + 1;
    out.insert(out.end(),
               {0, 1, static_cast<std::uint8_t>(tracks >> 8), static_cast<std::uint8_t>(tracks),
                kTicksPerQuarter >> 8, kTicksPerQuarter & 0xFF});

    std::vector<Event> conductor;
    conductor.push_back({0, 0, Meta(0x03, Text(song.title))});
    std::uint8_t dd = 0;
    // The denominator is stored as a power of two, so beat_unit has to be one: 8 gives 3.
    for (int u = song.beat_unit; u > 1; u /= 2) ++dd;
    conductor.push_back(
        {0, 1, Meta(0x58, {static_cast<std::uint8_t>(song.beats_per_bar), dd, 24, 8})});
    // Tempo is microseconds per quarter, kept in three bytes: 116 quarters a minute give 517241,
    // or 07 E4 79.
    const auto us = static_cast<std::uint32_t>(std::lround(60000000.0 / song.quarters_per_minute));
    conductor.push_back(
        {0, 2,
         Meta(0x51, {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                     static_cast<std::uint8_t>(us)})});
    const Bytes first = Chunk(conductor, song.length_ticks);
    out.insert(out.end(), first.begin(), first.end());

    for (const Voice& v : song.voices) {
        const auto ch = static_cast<std::uint8_t>(v.channel & 0x0F);
        std::vector<Event> ev;
        ev.push_back({0, 0, Meta(0x03, Text(v.name))});
        if (v.channel != 9)
            ev.push_back(
                {0,
                 1,
                 {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(v.program)}});
        ev.push_back({0, 2, {static_cast<std::uint8_t>(0xB0 | ch), 7, Clamp7(v.volume)}});
        ev.push_back({0, 3, {static_cast<std::uint8_t>(0xB0 | ch), 10, Clamp7(v.pan)}});
        ev.push_back({0,
                      4,
                      {static_cast<std::uint8_t>(0xB0 | ch), 91,
                       static_cast<std::uint8_t>(std::clamp(v.reverb, 0, 127))}});
        ev.push_back({0,
                      5,
                      {static_cast<std::uint8_t>(0xB0 | ch), 93,
                       static_cast<std::uint8_t>(std::clamp(v.chorus, 0, 127))}});
        for (const Note& n : v.notes) {
            const auto key = static_cast<std::uint8_t>(std::clamp(n.key, 0, 127));
            ev.push_back(
                {n.tick, 20, {static_cast<std::uint8_t>(0x90 | ch), key, Clamp7(n.velocity)}});
            // At least one tick long: an off at the same tick as its own on would sort before it,
            // and the note would hang.
            ev.push_back({n.tick + std::max(1, n.length),
                          10,
                          {static_cast<std::uint8_t>(0x80 | ch), key, 64}});
        }
        const Bytes chunk = Chunk(ev, song.length_ticks);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// One tempo holds for the whole song, so a single ratio is enough: 109440 ticks at 116 last about
// 118 seconds.
double SongSeconds(const Song& song) {
    return song.length_ticks / static_cast<double>(kTicksPerQuarter) * 60.0 /
           song.quarters_per_minute;
}

}  // namespace kestrune::art
