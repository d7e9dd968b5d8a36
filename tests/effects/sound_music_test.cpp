/*
 * Checks the sound effect registry and the two-track music player against fake devices.
 * RecordingAudio hands out handles and logs every effect and track it is given. A memory file
 * system supplies the files, and the fake platform collects the message boxes that failures raise.
 * The effect tests share SoundFixture, which stores twelve effect files and calls InitSound before
 * any test body runs. The music tests build their own player and let time pass only through
 * WaitWithMusic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/music_player.h"
#include "audio/sound_system.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_file_system.h"

namespace kb {
namespace {

// An audio device that plays whatever it is given and remembers what it did.
class RecordingAudio final : public platform::AudioDevice {
 public:
  bool Available() const override { return true; }
  // Handles count up from 0 in load order, so the n-th effect loaded gets handle n; an empty file
  // gets -1 and does not use up a handle.
  int LoadEffect(std::span<const uint8_t> wav) override {
    if (wav.empty()) return -1;
    return loaded++;
  }
  void PlayEffect(int handle) override { played.push_back(handle); }
  // An empty span is logged as -1 and also returned as -1 instead of a length, which is how a
  // missing track file shows up in the music tests.
  int64_t PlayMusic(std::span<const uint8_t> ogg) override {
    tracks.push_back(ogg.empty() ? -1 : ogg[0]);
    return ogg.empty() ? -1 : lengthMs;
  }
  void StopMusic() override { ++stops; }

  int loaded = 0;
  std::vector<int> played;
  std::vector<int> tracks;  // first byte of each track started
  int stops = 0;
  // Length reported for a track at the moment it starts; the music test changes it between tracks.
  int64_t lengthMs = 1000;
};

struct SoundFixture : ::testing::Test {
  SoundFixture() {
    // Twelve names e0 to e11 give the refusal test more files than the ten slots, each holding two
    // bytes so LoadEffect accepts it.
    for (int i = 0; i < 12; ++i) files.Put("Soundeffekte\\e" + std::to_string(i) + ".wav", {1, 2});
    sound.InitSound();
  }
  platform::FakePlatform fake;
  platform::MemoryFileSystem files;
  RecordingAudio audio;
  SoundSystem sound{audio, files, fake};
};

// e0 to e9 take handles 0 to 9, so playing e9 twice shows handle 9 twice, and only the eleventh
// name raises a message.
TEST_F(SoundFixture, AnEleventhEffectIsRefusedAndTheTenStayPlayable) {
  for (int i = 0; i < 11; ++i)
    sound.AddSound(("Soundeffekte\\e" + std::to_string(i) + ".wav").c_str());
  EXPECT_EQ(sound.EffectCount(), 10);
  ASSERT_EQ(fake.Messages().size(), 1u);
  EXPECT_EQ(fake.Messages()[0].text, "Maximale Anzahl an Sounds erreicht");
  EXPECT_EQ(fake.Messages()[0].caption, "AddSound");
  sound.PlaySoundEffect("Soundeffekte\\e9.wav");
  sound.PlaySoundEffect("Soundeffekte\\e9.wav");  // the same effect overlaps itself
  EXPECT_EQ(audio.played, (std::vector<int>{9, 9}));
}

// Names are matched exactly, case included: both the unknown file and the lower-case spelling
// raise the not-present message and play nothing.
TEST_F(SoundFixture, UnknownNamesAndNamesInAnotherCaseAreNotPlayed) {
  sound.AddSound("Soundeffekte\\e0.wav");
  sound.PlaySoundEffect("Soundeffekte\\fehlt.wav");
  sound.PlaySoundEffect("soundeffekte\\e0.wav");
  EXPECT_TRUE(audio.played.empty());
  ASSERT_EQ(fake.Messages().size(), 2u);
  for (const auto& m : fake.Messages()) {
    EXPECT_EQ(m.text, "Soundeffekt nicht vorhanden");
    EXPECT_EQ(m.caption, "PlaySoundEffect");
  }
}

// A name whose file is absent is not counted, so playing it later reports it as unknown rather
// than as a load failure again.
TEST_F(SoundFixture, AnEffectThatFailsToLoadIsNotRegistered) {
  sound.AddSound("Soundeffekte\\nicht da.wav");
  EXPECT_EQ(sound.EffectCount(), 0);
  ASSERT_EQ(fake.Messages().size(), 1u);
  EXPECT_EQ(fake.Messages()[0].text, "Fehler beim Laden der Datei");
  sound.PlaySoundEffect("Soundeffekte\\nicht da.wav");
  EXPECT_EQ(fake.Messages().back().text, "Soundeffekt nicht vorhanden");
}

// With SilentAudio, InitSound writes exactly one line to stderr, and neither it nor the later
// AddSound and PlaySoundEffect raise a message box.
TEST(SilentMachine, NoDeviceMeansSilenceWithoutMessageBoxes) {
  platform::FakePlatform fake;
  platform::MemoryFileSystem files;
  platform::SilentAudio audio;
  SoundSystem sound{audio, files, fake};
  testing::internal::CaptureStderr();
  sound.InitSound();
  const std::string log = testing::internal::GetCapturedStderr();
  sound.AddSound("Soundeffekte\\explosion.wav");
  sound.PlaySoundEffect("Soundeffekte\\explosion.wav");
  EXPECT_TRUE(fake.Messages().empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

// Track 0 starts with length 1000, so 900 ms keep it and 200 more (1100) start track 1, also with
// 1000 because lengthMs has not changed yet; 1100 ms later track 0 starts with 3000, survives 2500
// ms, and after 600 more (3100) gives way to track 1.
TEST(Music, TracksAlternateEachAfterItsOwnLength) {
  platform::FakePlatform fake;
  platform::MemoryFileSystem files;
  files.Put(MusicPlayer::kTrackFiles[0], {10});
  files.Put(MusicPlayer::kTrackFiles[1], {11});
  RecordingAudio audio;
  Random random;
  MusicPlayer music(audio, files, fake, random);
  music.UpdateMusic();  // nothing started yet: nothing to do
  EXPECT_TRUE(audio.tracks.empty());
  music.PlayMusicTrack(0);
  music.LastMusicTrack = 0;
  music.WaitWithMusic(900);
  EXPECT_EQ(audio.tracks, (std::vector<int>{10}));
  music.WaitWithMusic(200);  // past track 0's 1000 ms
  EXPECT_EQ(audio.tracks, (std::vector<int>{10, 11}));
  EXPECT_EQ(music.LastMusicTrack, 1);
  audio.lengthMs = 3000;
  music.WaitWithMusic(1100);
  EXPECT_EQ(audio.tracks, (std::vector<int>{10, 11, 10}));
  music.WaitWithMusic(2500);
  EXPECT_EQ(audio.tracks.size(), 3u);  // track 0 now lasts 3 s
  music.WaitWithMusic(600);
  EXPECT_EQ(audio.tracks, (std::vector<int>{10, 11, 10, 11}));
}

// The missing file reaches PlayMusic as an empty span, logged as -1, and track 1 follows at once
// within the next wait.
TEST(Music, AnUnplayableTrackGivesWayToTheOtherEveryTime) {
  platform::FakePlatform fake;
  platform::MemoryFileSystem files;
  files.Put(MusicPlayer::kTrackFiles[1], {11});  // track 0 is missing
  RecordingAudio audio;
  Random random;
  MusicPlayer music(audio, files, fake, random);
  music.PlayMusicTrack(0);
  music.LastMusicTrack = 0;
  music.WaitWithMusic(100);
  EXPECT_EQ(audio.tracks, (std::vector<int>{-1, 11}));
  music.WaitWithMusic(1200);  // past track 1's length: 0 fails again, 1 follows
  EXPECT_EQ(audio.tracks, (std::vector<int>{-1, 11, -1, 11}));
}

// With no device, WaitWithMusic still returns and no track is ever reported as ended, so the
// player never switches.
TEST(Music, WithoutSoundNothingEverEnds) {
  platform::FakePlatform fake;
  platform::MemoryFileSystem files;
  platform::SilentAudio audio;
  Random random;
  MusicPlayer music(audio, files, fake, random);
  music.PlayMusicTrack(1);
  EXPECT_FALSE(music.MusicTrackEnded());
  music.WaitWithMusic(5000);
  EXPECT_FALSE(music.MusicTrackEnded());
}

}  // namespace
}  // namespace kb
