/*
 * Runs the emulated pedal's bootloader as a byte-driven state machine: boot_ names the current
 * step and bootBytes_ gathers the bytes of the field being received. BootloaderByte records each
 * byte and dispatches on boot_. Each handler waits until its field is complete, checks the XOR
 * checksum or complement, then reads or changes state.flash and answers through BootReply. A NACK,
 * or the end of any command but Go, returns to Command, while Go returns to Unsynced.
 * writesSinceErase_ links mass erase and writes so that a chosen write can be refused.
 */
#include "emulator/EmulatedPedal.h"

#include <algorithm>

namespace corvid {

// The bootloader's side of the emulated pedal: AN3155 over the 128 KiB flash model, one byte at a
// time, each state of the exchange a function.

bool EmulatedPedal::InFlash(std::uint32_t address, std::size_t size) const {
    // Subtracting the base first keeps the sum small. With a 0x20000-byte flash, offset 0x1FFFF
    // with size 1 gives 0x20000 and fits, but size 2 does not.
    return address >= kFlashBase && address - kFlashBase + size <= state.flash.size();
}

void EmulatedPedal::BootloaderByte(std::uint8_t byte, std::int64_t nowMs) {
    // A silent bootloader hears nothing either: it stays where it was.
    if (state.silentBootloader) {
        return;
    }
    // The current byte is kept too, so each handler finds it as the last element of bootBytes_.
    bootBytes_.push_back(byte);
    switch (boot_) {
    case Boot::Unsynced:
        // Any other byte is dropped without a reply.
        if (byte == 0x7F) {
            BootReply({kAck}, nowMs);
            boot_ = Boot::Command;
        }
        bootBytes_.clear();
        return;
    case Boot::Command:
        // A synchronised bootloader takes anything, 0x7F too, as a command's first byte.
        bootCommand_ = byte;
        boot_ = Boot::Complement;
        bootBytes_.clear();
        return;
    case Boot::Complement:
        BootComplement(byte, nowMs);
        return;
    case Boot::Address:
        BootAddress(byte, nowMs);
        return;
    case Boot::WriteData:
        BootWriteData(byte, nowMs);
        return;
    case Boot::EraseCode:
        BootEraseCode(nowMs);
        return;
    case Boot::ErasePages:
        BootErasePages(byte, nowMs);
        return;
    case Boot::ReadCount:
        BootReadCount(nowMs);
        return;
    }
}

void EmulatedPedal::BootComplement(std::uint8_t byte, std::int64_t nowMs) {
    bootBytes_.clear();
    const bool known = std::find(kBootloaderCommands.begin(), kBootloaderCommands.end(),
                                 bootCommand_) != kBootloaderCommands.end();
    // The second byte must be the complement of the first (for example 0x31 then 0xCE, whose XOR
    // is 0xFF), and the command must be listed; otherwise the answer is a NACK.
    if ((bootCommand_ ^ byte) != 0xFF || !known) {
        BootReply({kNack}, nowMs);
        boot_ = Boot::Command;
        return;
    }
    // Get, Get Version and Get ID answer at once and take no more bytes.
    if (bootCommand_ <= 0x02) {
        boot_ = Boot::Command;
        if (bootCommand_ == 0x01) {
            BootReply({kAck, kBootloaderVersion, 0x00, 0x00, kAck}, nowMs);
        } else if (bootCommand_ == 0x02) {
            // A count byte of 1 announces two ID bytes, which are productId high byte first.
            BootReply({kAck, 0x01, static_cast<std::uint8_t>(state.productId >> 8),
                       static_cast<std::uint8_t>(state.productId & 0xFF), kAck},
                      nowMs);
        } else {
            GetReply(nowMs);
        }
        return;
    }
    BootReply({kAck}, nowMs);
    // Every other accepted command takes a four-byte address next.
    boot_ = bootCommand_ == 0x43 ? Boot::EraseCode : Boot::Address;
    return;
}

void EmulatedPedal::BootAddress(std::uint8_t byte, std::int64_t nowMs) {
    if (bootBytes_.size() < 5) {
        return;
    }
    // The address is read most significant byte first: 12 34 56 78 gives 0x12345678 and needs the
    // checksum 0x12^0x34^0x56^0x78 = 0x08.
    const std::uint32_t address = (std::uint32_t{bootBytes_[0]} << 24) |
                                  (std::uint32_t{bootBytes_[1]} << 16) |
                                  (std::uint32_t{bootBytes_[2]} << 8) | bootBytes_[3];
    const std::uint8_t checksum = bootBytes_[0] ^ bootBytes_[1] ^ bootBytes_[2] ^ bootBytes_[3];
    bootBytes_.clear();
    // Only the first byte is checked against flash here; Write Memory and Read Memory check their
    // full length later.
    if (checksum != byte || !InFlash(address, 1)) {
        BootReply({kNack}, nowMs);
        boot_ = Boot::Command;
        return;
    }
    bootAddress_ = address;
    BootReply({kAck}, nowMs);
    if (bootCommand_ == 0x21) {
        // Go: the new firmware starts and reports the version its record holds.
        using AfterGo = State::AfterGo;
        // The version is read from flash offset 0x1FC07, so whatever was written there decides
        // what the pedal reports afterwards. Go ends the session, so 0x7F must sync again.
        state.inBootloader = state.afterGo == AfterGo::StaysInBootloader;
        if (state.afterGo == AfterGo::Runs) {
            state.firmwareVersion = state.flash[0x1FC07];
        }
        boot_ = Boot::Unsynced;
        return;
    }
    boot_ = bootCommand_ == 0x31 ? Boot::WriteData : Boot::ReadCount;
    return;
}

void EmulatedPedal::BootWriteData(std::uint8_t byte, std::int64_t nowMs) {
    // The count byte N announces N+1 data bytes, followed by a checksum over N and the data; N=3
    // waits for six bytes in all.
    const std::size_t count = bootBytes_.front() + 1u;
    if (bootBytes_.size() < count + 2) {
        return;
    }
    std::uint8_t checksum = 0;
    for (std::size_t i = 0; i + 1 < bootBytes_.size(); ++i) {
        checksum ^= bootBytes_[i];
    }
    const std::size_t at = bootAddress_ - kFlashBase;
    // Only erased (0xFF) bytes can be written, so rewriting a range without an erase in between is
    // refused.
    const bool erased = InFlash(bootAddress_, count) &&
                        std::all_of(state.flash.begin() + static_cast<long>(at),
                                    state.flash.begin() + static_cast<long>(at + count),
                                    [](std::uint8_t b) { return b == 0xFF; });
    // The counter advances on every write frame, accepted or not, and only a mass erase resets it.
    // With nackAtWrite 0, the first write after an erase is refused.
    const bool refused = writesSinceErase_++ == state.nackAtWrite;
    if (checksum != byte || !erased || refused) {
        BootReply({kNack}, nowMs);
    } else {
        std::copy(bootBytes_.begin() + 1, bootBytes_.begin() + 1 + static_cast<long>(count),
                  state.flash.begin() + static_cast<long>(at));
        BootReply({kAck}, nowMs);
    }
    bootBytes_.clear();
    boot_ = Boot::Command;
    return;
}

// 0xFF 0x00 is a mass erase. Any other first byte is a page count, and both bytes stay for
// ErasePages, where the second byte is the first page number.
void EmulatedPedal::BootEraseCode(std::int64_t nowMs) {
    if (bootBytes_.size() < 2) {
        return;
    }
    if (bootBytes_[0] != 0xFF) {
        // N+1 pages follow the count, then the checksum of them all.
        boot_ = Boot::ErasePages;
        return;
    }
    // 0xFF followed by any second byte but 0x00 gets a NACK, as does any erase while nackErase is
    // set.
    if (bootBytes_[0] == 0xFF && bootBytes_[1] == 0x00 && !state.nackErase) {
        std::fill(state.flash.begin(), state.flash.end(), 0xFF);
        writesSinceErase_ = 0;
        BootReply({kAck}, nowMs + state.eraseMs);
    } else {
        BootReply({kNack}, nowMs);
    }
    bootBytes_.clear();
    boot_ = Boot::Command;
    return;
}

void EmulatedPedal::BootErasePages(std::uint8_t byte, std::int64_t nowMs) {
    // The field is N, then N+1 page numbers, then the checksum; N=1 waits for four bytes.
    const std::size_t pages = bootBytes_.front() + 1u;
    if (bootBytes_.size() < pages + 2) {
        return;
    }
    std::uint8_t checksum = 0;
    for (std::size_t i = 0; i + 1 < bootBytes_.size(); ++i) {
        checksum ^= bootBytes_[i];
    }
    // Page p covers bytes p*kPageBytes up to (p+1)*kPageBytes, and every page must end inside
    // flash.
    const bool fits =
        std::all_of(bootBytes_.begin() + 1, bootBytes_.end() - 1, [&](std::uint8_t page) {
            return (page + 1u) * kPageBytes <= state.flash.size();
        });
    if (checksum != byte || !fits || state.nackErase) {
        BootReply({kNack}, nowMs);
    } else {
        for (auto page = bootBytes_.begin() + 1; page != bootBytes_.end() - 1; ++page) {
            const auto first = state.flash.begin() + static_cast<long>(*page * kPageBytes);
            std::fill(first, first + static_cast<long>(kPageBytes), 0xFF);
        }
        // The delay scales with the page count at eraseMs per 128 pages: eraseMs 1000 and 2 pages
        // give 15 ms after integer division. A page erase leaves writesSinceErase_ counting.
        BootReply({kAck}, nowMs + state.eraseMs * static_cast<int>(pages) / 128);
    }
    bootBytes_.clear();
    boot_ = Boot::Command;
    return;
}

void EmulatedPedal::BootReadCount(std::int64_t nowMs) {
    if (bootBytes_.size() < 2) {
        return;
    }
    // The field is N and its complement; N+1 bytes follow the ACK. 0xFF 0x00 reads 256 bytes, all
    // of which must lie in flash.
    const std::size_t count = bootBytes_[0] + 1u;
    const bool valid = (bootBytes_[0] ^ bootBytes_[1]) == 0xFF && InFlash(bootAddress_, count);
    bootBytes_.clear();
    boot_ = Boot::Command;
    if (!valid) {
        BootReply({kNack}, nowMs);
        return;
    }
    std::vector<std::uint8_t> answer = {kAck};
    const auto first = state.flash.begin() + static_cast<long>(bootAddress_ - kFlashBase);
    answer.insert(answer.end(), first, first + static_cast<long>(count));
    BootReply(std::move(answer), nowMs);
    return;
}

} // namespace corvid
