/*
 * Turns mono float samples into a complete WAV or Ogg Vorbis file. Both writers build the whole
 * file in a string and pass it to writeAll last, so a refusal by the encoder leaves the path
 * untouched. The WAV header is laid out by hand through putLe, while libvorbis makes the packets
 * of the other format and libogg packs them into pages.
 */
#include "sounds/AudioFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

// Appends the lowest `bytes` bytes, least significant first, whatever the machine's own byte
// order: 0x1234 in two bytes adds 0x34, then 0x12.
void putLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
}

bool writeAll(const std::string& path, const std::string& bytes, std::string& error)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open leaves the stream in a failed state through the write, so this one test covers
    // both.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}   // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, uint32_t(sampleRate), 4);
    putLe(out, uint32_t(sampleRate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    // Clamping comes first because a louder sample would not fit 16 bits. -0.5 becomes -16383,
    // stored as 0xC001.
    for (float s : samples) putLe(out, uint32_t(int16_t(std::clamp(s, -1.0f, 1.0f) * 32767)) & 0xffff, 2);
    return writeAll(path, out, error);
}

bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refused the format";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);   // fixed serial number keeps builds reproducible

    std::string out;
    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    // The three header packets must open the stream in this order. The flush after them ends their
    // page, so audio starts on a fresh one.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    auto takePage = [&](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), std::size_t(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), std::size_t(p.body_len));
    };
    while (ogg_stream_flush(&stream, &page) != 0) takePage(page);

    const std::size_t chunk = 4096;
    // For 5000 samples the counts are 4096, 904 and 0. The empty last round is needed: it lets the
    // encoder give out the blocks it still holds.
    for (std::size_t at = 0;; at += chunk) {
        std::size_t count = at < samples.size() ? std::min(chunk, samples.size() - at) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            std::copy(samples.begin() + long(at), samples.begin() + long(at + count), buffer[0]);
        }
        vorbis_analysis_wrote(&dsp, int(count));   // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) takePage(page);
            }
        }
        if (count == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) takePage(page);

    // Teardown runs against the order of setup; `info` goes last because the encoder state refers
    // to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return writeAll(path, out, error);
}
