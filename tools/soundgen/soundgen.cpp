// soundgen WAV_DIR RESOURCE_DIR: synthesizes every sound effect and both music loops as WAV files
// into WAV_DIR (the build encodes them to MP3), and the notification sound "alarm.caf" into
// RESOURCE_DIR. The output is the same on every run.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

using namespace soundgen;

namespace {

// Linear rise to 1 over attack seconds, then exponential decay with time constant tau: env(0.091,
// 0.001, 0.09) is 1/e, about 0.37. An attack of 0 never divides, because t < attack is then false.
double env(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Phase here and in the next waveforms counts cycles, not radians, and only its fraction matters.
// A phase of 0.75 gives 2 * (0.75 - 1) = -0.5.
double saw(double ph) { return 2 * (ph - std::floor(ph + 0.5)); }
double square(double ph) { return ph - std::floor(ph) < 0.5 ? 1 : -1; }
// Peaks at 1 on whole cycles, crosses 0 at a quarter and reaches -1 at a half.
double tri(double ph) { return 1 - 4 * std::abs(ph - std::floor(ph + 0.5)); }

// Band-limited waveforms from their harmonics (for the frequency f in Hz), so high notes do not
// fold back into harsh tones.
double softSaw(double ph, double f) {
  double v = 0;
  // Harmonics stop at 16 kHz, below half the sample rate, and at 24 for low notes. 1000 Hz gets 16
  // of them; above 16 kHz n is 0 and the result is silence.
  int n = std::min(24, int(16000 / f));
  for (int k = 1; k <= n; ++k) v += std::sin(2 * M_PI * k * ph) / k;
  return v * 0.6;
}
double softSquare(double ph, double f) {
  double v = 0;
  int n = std::min(24, int(16000 / f));
  // Odd harmonics only, each at 1/k, are what give a square its hollow tone.
  for (int k = 1; k <= n; k += 2) v += std::sin(2 * M_PI * k * ph) / k;
  return v;
}

// Converts seconds to a sample index, rounding to the nearest: 0.08 s is sample 3528.
long at(double seconds) { return std::lround(seconds * kRate); }

// A metallic strike (coins, bells): inharmonic partials with fast decay.
void bell(Buffer& b, double t0, double f, double amp, double tau, const std::vector<double>& ratios = {1, 2.4, 4.1, 5.4}) {
  const double amps[] = {1, 0.55, 0.35, 0.22, 0.15};
  // After seven time constants the slowest partial is down to about 0.1%, so stopping there is
  // inaudible.
  long n = at(tau * 7);
  for (size_t p = 0; p < ratios.size(); ++p) {
    // Higher partials die sooner: the fourth (p = 3) decays with tau / 2.8, so the strike starts
    // bright and ends near its base pitch.
    double fp = f * ratios[p], tp = tau / (1 + p * 0.6);
    for (long i = 0; i < n; ++i) {
      double t = i / double(kRate);
      b.add(at(t0) + i, amp * amps[p] * std::sin(2 * M_PI * fp * t) * env(t, 0.001, tp));
    }
  }
}

// A soft electric-piano note: sine with a decaying bright partial.
void epiano(Buffer& b, double t0, double dur, double note, double amp) {
  double f = midiHz(note);
  long n = at(dur + 1.2);
  for (long i = 0; i < n; ++i) {
    double t = i / double(kRate);
    double release = t > dur ? std::exp(-(t - dur) / 0.25) : 1;
    double e = env(t, 0.004, 1.4) * release;
    // Phase modulation by a sine at twice the pitch. Its depth starts at 0.9 and fades with a 0.3
    // s time constant, leaving almost a pure sine.
    double v = std::sin(2 * M_PI * f * t + 0.9 * std::exp(-t / 0.3) * std::sin(2 * M_PI * 2 * f * t));
    b.add(at(t0) + i, amp * e * v);
  }
}

// A warm pad: three detuned soft triangles with a slow swell.
void pad(Buffer& b, double t0, double dur, double note, double amp) {
  double f = midiHz(note);
  long n = at(dur + 0.8);
  for (long i = 0; i < n; ++i) {
    double t = i / double(kRate);
    double e = std::min(1.0, t / 0.5) * (t > dur ? std::exp(-(t - dur) / 0.3) : 1);
    // Detuning by 0.4% either way makes the voices beat slowly against each other, and the phase
    // offsets keep their peaks from lining up at the start. The weights add up to 2.2, which the
    // division below takes out, so the pad stays within amp.
    double v = tri(f * t) + 0.6 * tri(f * 1.004 * t + 0.3) + 0.6 * tri(f * 0.996 * t + 0.6);
    b.add(at(t0) + i, amp * e * v / 2.2);
  }
}

// Round bass: sine with a touch of second harmonic and a pluck.
void bass(Buffer& b, double t0, double dur, double note, double amp) {
  double f = midiHz(note);
  long n = at(dur + 0.1);
  for (long i = 0; i < n; ++i) {
    double t = i / double(kRate);
    // The 20 ms release fits the 0.1 s tail: it is down to e^-5, under 1%, when the loop ends.
    double e = env(t, 0.005, 0.6) * (t > dur ? std::exp(-(t - dur) / 0.02) : 1);
    double v = std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t) * std::exp(-t / 0.08);
    b.add(at(t0) + i, amp * e * v);
  }
}

// A bright, slightly hollow lead (pulse through a gentle low-pass) with late vibrato.
void lead(Buffer& b, double t0, double dur, double note, double amp, double cutoff = 3000) {
  double f = midiHz(note);
  Biquad lp = Biquad::lowpass(cutoff);
  long n = at(dur + 0.25);
  double ph = 0;
  for (long i = 0; i < n; ++i) {
    double t = i / double(kRate);
    double vib = 1 + 0.006 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3);
    // Phase is accumulated because the frequency moves with the vibrato. Multiplying the current
    // frequency by t would make the pitch swings grow as the note goes on.
    ph += f * vib / kRate;
    double e = std::min(1.0, t / 0.01) * (t > dur ? std::exp(-(t - dur) / 0.06) : std::exp(-t / 2.0));
    // The harmonic count comes from the steady f, not the vibrato pitch, so harmonics do not
    // switch on and off during a note.
    double v = 0.5 * softSquare(ph, f) + 0.5 * std::sin(2 * M_PI * ph);
    b.add(at(t0) + i, amp * e * lp.process(v));
  }
}

void kick(Buffer& b, double t0, double amp) {
  double ph = 0;
  for (long i = 0; i < at(0.3); ++i) {
    double t = i / double(kRate);
    // The pitch drops from 160 Hz towards 50 Hz, reaching about 90 Hz after 30 ms; summing the
    // steps keeps the sweep smooth.
    ph += (50 + 110 * std::exp(-t / 0.03)) / kRate;
    b.add(at(t0) + i, amp * std::sin(2 * M_PI * ph) * std::exp(-t / 0.12));
  }
}

// Mixes band-passed noise with a shorter 190 Hz body. The noise comes from the caller's generator,
// so each hit differs, and adding or moving a hit changes the noise of all later ones.
void snare(Buffer& b, double t0, double amp, Noise& rnd) {
  Biquad bp = Biquad::bandpass(1800, 0.7);
  for (long i = 0; i < at(0.22); ++i) {
    double t = i / double(kRate);
    double v = bp.process(rnd.next()) * 1.6 * std::exp(-t / 0.06) + 0.4 * std::sin(2 * M_PI * 190 * t) * std::exp(-t / 0.04);
    b.add(at(t0) + i, amp * v);
  }
}

void hat(Buffer& b, double t0, double amp, Noise& rnd) {
  Biquad hp = Biquad::highpass(7000);
  for (long i = 0; i < at(0.06); ++i) {
    double t = i / double(kRate);
    b.add(at(t0) + i, amp * hp.process(rnd.next()) * std::exp(-t / 0.015));
  }
}

// ---- Effects ----

Buffer tap() {
  Buffer b(0.07);
  Noise rnd(11);
  for (size_t i = 0; i < b.s.size(); ++i) {
    double t = i / double(kRate);
    // The phase term sweeps downwards. Its slope gives the actual pitch, 1500 - 6000 * t, so it is
    // 1440 Hz after 10 ms.
    double v = 0.7 * std::sin(2 * M_PI * (1500 - 3000 * t) * t) * std::exp(-t / 0.008) +
               0.4 * std::sin(2 * M_PI * 700 * t) * std::exp(-t / 0.015) + 0.3 * rnd.next() * std::exp(-t / 0.0015);
    b.s[i] = v;
  }
  // Level first, then fade: the fade can only lower samples, so the peak never exceeds 0.6, and
  // both ends land on zero without a click.
  b.normalize(0.6);
  b.fadeEdges(0.0005, 0.01);
  return b;
}

Buffer coins() {
  Buffer b(0.75);
  bell(b, 0.00, 1319, 0.6, 0.09);
  bell(b, 0.08, 1661, 0.6, 0.10);
  bell(b, 0.16, 1976, 0.7, 0.14);
  bell(b, 0.20, 2637, 0.35, 0.12);
  b.normalize(0.75);
  // The last strikes ring past 0.75 s and the buffer drops what does not fit, so this fade hides
  // the cut.
  b.fadeEdges(0.0005, 0.05);
  return b;
}

Buffer errorBuzz() {
  Buffer b(0.38);
  Biquad lp = Biquad::lowpass(1400);
  for (size_t i = 0; i < b.s.size(); ++i) {
    double t = i / double(kRate);
    // Two buzzes with a 50 ms gap. The filter keeps running on zeros in the gap, so the first buzz
    // rings out instead of stopping dead.
    bool on = (t < 0.14) || (t > 0.19 && t < 0.35);
    // The two squares are 6.5 Hz apart, and their beating makes the rough sound.
    double v = on ? 0.5 * square(110 * t) + 0.5 * square(116.5 * t) : 0;
    b.s[i] = lp.process(v);
  }
  b.normalize(0.6);
  b.fadeEdges(0.003, 0.03);
  return b;
}

Buffer beverage() {
  Buffer b(1.4);
  Noise rnd(23);
  Biquad bp = Biquad::bandpass(900, 0.8), lp = Biquad::lowpass(3000);
  for (size_t i = 0; i < b.s.size(); ++i) {
    double t = i / double(kRate);
    double e = std::min(1.0, t / 0.12) * std::min(1.0, (1.4 - t) / 0.35);
    // This loop takes one noise value per sample before the bubbles draw theirs, so changing the
    // buffer length also changes every bubble.
    b.s[i] = 0.5 * e * lp.process(bp.process(rnd.next()) * 3);
  }
  // Bubbles: short upward chirps at random moments.
  for (double t0 = 0.05; t0 < 1.2; t0 += rnd.range(0.02, 0.07)) {
    double f0 = rnd.range(450, 1100), amp = rnd.range(0.1, 0.3);
    double ph = 0;
    for (long i = 0; i < at(0.04); ++i) {
      double t = i / double(kRate);
      // Each chirp climbs by 12 times its start frequency per second: over 40 ms, 450 Hz rises to
      // about 666 Hz.
      ph += f0 * (1 + 12 * t) / kRate;
      b.add(at(t0) + i, amp * std::sin(2 * M_PI * ph) * env(t, 0.002, 0.012));
    }
  }
  b.normalize(0.6);
  b.fadeEdges(0.01, 0.2);
  return b;
}

Buffer sizzle() {
  Buffer b(1.5);
  Noise rnd(37);
  Biquad hp = Biquad::highpass(2500), lp = Biquad::lowpass(9000);
  // A gain curve, not sound: each pop adds a 6 ms decay that later scales the hiss. Pops can start
  // 4 ms apart, so they are summed where they overlap.
  std::vector<double> crackle(b.s.size(), 0.0);
  for (double t0 = 0; t0 < 1.5; t0 += rnd.range(0.004, 0.03)) {
    double a = rnd.range(0.3, 1.0);
    // This writes to a plain vector, so it needs its own end check; Buffer::add would do that
    // itself.
    for (long i = 0; i < at(0.006) && at(t0) + i < long(crackle.size()); ++i)
      crackle[size_t(at(t0) + i)] += a * std::exp(-i / (0.0015 * kRate));
  }
  for (size_t i = 0; i < b.s.size(); ++i) {
    double t = i / double(kRate);
    double e = std::min(1.0, t / 0.05) * std::min(1.0, (1.5 - t) / 0.5);
    // The constant 0.35 keeps a steady hiss between pops.
    b.s[i] = e * lp.process(hp.process(rnd.next())) * (0.35 + crackle[i]);
  }
  b.normalize(0.55);
  b.fadeEdges(0.005, 0.1);
  return b;
}

Buffer wheelTick() {
  Buffer b(0.05);
  Noise rnd(41);
  Biquad bp = Biquad::bandpass(2600, 6);
  for (size_t i = 0; i < b.s.size(); ++i) {
    double t = i / double(kRate);
    // The noise lasts only 1.5 ms. The narrow band-pass keeps ringing near 2600 Hz afterwards,
    // which makes the click.
    double burst = t < 0.0015 ? rnd.next() : 0;
    b.s[i] = 3 * bp.process(burst) + 0.5 * std::sin(2 * M_PI * 1150 * t) * std::exp(-t / 0.005);
  }
  b.normalize(0.6);
  b.fadeEdges(0.0002, 0.01);
  return b;
}

Buffer yay() {
  Buffer b(1.0);
  const double notes[] = {72, 76, 79, 84};
  // Three short notes 85 ms apart lead to a held fourth at 0.255 s, exactly where the first bell
  // strikes.
  for (int k = 0; k < 4; ++k) lead(b, 0.085 * k, k == 3 ? 0.5 : 0.08, notes[k], 0.5, 5000);
  bell(b, 0.255, midiHz(96), 0.15, 0.15);
  bell(b, 0.32, midiHz(100), 0.1, 0.12);
  b.normalize(0.7);
  b.fadeEdges(0.002, 0.15);
  return b;
}

Buffer cheer() {
  Buffer b(2.3);
  Noise rnd(53);
  // Voices shouting "yay": buzzy sources through two vowel formants, each with its own pitch.
  for (int v = 0; v < 14; ++v) {
    // The order of these draws is part of the sound: inserting or swapping one changes every voice
    // and clap after it.
    double f = rnd.range(170, 390), onset = rnd.range(0.0, 0.25), len = rnd.range(0.8, 1.6);
    double vibF = rnd.range(4.5, 7), amp = rnd.range(0.5, 1.0);
    Biquad f1 = Biquad::bandpass(rnd.range(650, 850), 3), f2 = Biquad::bandpass(rnd.range(1100, 1400), 4);
    double ph = 0;
    for (long i = 0; i < at(len + 0.5); ++i) {
      double t = i / double(kRate);
      // The pitch slides up 25% in 0.15 s, then sags by 0.1 per second after 0.3 s: at 1.3 s the
      // factor is 1.15.
      double rise = 1 + 0.25 * std::min(1.0, t / 0.15) - 0.1 * std::max(0.0, t - 0.3);
      ph += f * rise * (1 + 0.02 * std::sin(2 * M_PI * vibF * t)) / kRate;
      double src = saw(ph);
      double e = std::min(1.0, t / 0.06) * (t > len ? std::exp(-(t - len) / 0.15) : 1) * std::exp(-t / 1.5);
      b.add(at(onset) + i, amp * e * (f1.process(src) + 0.6 * f2.process(src)));
    }
  }
  // Claps.
  for (double t0 = 0.05; t0 < 2.0; t0 += rnd.range(0.015, 0.06)) {
    // A fresh filter per clap gives each its own colour and carries no ringing over from the one
    // before.
    Biquad bp = Biquad::bandpass(rnd.range(1000, 2200), 1.2);
    double a = rnd.range(0.3, 0.8) * std::exp(-t0 / 1.2);
    for (long i = 0; i < at(0.02); ++i) b.add(at(t0) + i, a * bp.process(rnd.next()) * std::exp(-i / (0.004 * kRate)));
  }
  b.normalize(0.7);
  b.fadeEdges(0.01, 0.4);
  return b;
}

Buffer tryAgain() {
  Buffer b(1.9);
  const double notes[] = {67, 66, 65, 64};
  const double starts[] = {0, 0.3, 0.6, 0.9};
  const double lens[] = {0.26, 0.26, 0.26, 0.75};
  for (int k = 0; k < 4; ++k) {
    double f = midiHz(notes[k]);
    double ph = 0;
    Biquad lp = Biquad::lowpass(800);
    // The extra 0.1 s lets the release finish. Notes start 0.3 s apart and last 0.26 s, so each
    // tail runs 60 ms into the next note.
    for (long i = 0; i < at(lens[k] + 0.1); ++i) {
      double t = i / double(kRate);
      // A muted-brass "wah": the tone opens and closes within each note.
      double open = std::sin(M_PI * std::min(1.0, t / lens[k]));
      // The cutoff goes from 350 Hz up to 1950 Hz at mid-note and back. Updating every 32 samples
      // saves trigonometry, and retune keeps the filter's history, so the steps do not click. The
      // first pass already replaces the initial 800 Hz.
      if (i % 32 == 0) lp.retune(Biquad::lowpass(350 + 1600 * open));
      double vib = k == 3 ? 1 + 0.012 * std::sin(2 * M_PI * 6 * t) * std::min(1.0, t / 0.2) : 1;
      ph += f * vib / kRate;
      double e = std::min(1.0, t / 0.02) * (t > lens[k] ? std::exp(-(t - lens[k]) / 0.03) : 1);
      b.add(at(starts[k]) + i, 0.6 * e * lp.process(softSaw(ph, f)));
    }
  }
  b.normalize(0.7);
  b.fadeEdges(0.003, 0.1);
  return b;
}

Buffer alarm() {
  Buffer b(1.3);
  bell(b, 0.0, 880, 0.6, 0.25, {1, 2.0, 3.0, 4.2});
  bell(b, 0.18, 1319, 0.6, 0.35, {1, 2.0, 3.0, 4.2});
  bell(b, 0.55, 880, 0.5, 0.25, {1, 2.0, 3.0, 4.2});
  bell(b, 0.73, 1319, 0.5, 0.4, {1, 2.0, 3.0, 4.2});
  b.normalize(0.75);
  // The last bell is still at about a quarter of its level when the buffer ends, so without this
  // fade the sound would stop abruptly.
  b.fadeEdges(0.001, 0.1);
  return b;
}

// ---- Music ----

struct Chord {
  int root;                  // bass note
  std::vector<int> tones;    // voicing, middle register
};

// Calm map music: 16 bars at 104 bpm, a soft pad, a piano arpeggio, and a melody in the second half.
Buffer menuMusic() {
  const double bpm = 104, beat = 60 / bpm;
  const int bars = 16;
  // The length is exactly 64 beats and the buffer loops, so tails of the last bar are mixed into
  // the first and the seam is continuous.
  Buffer b(bars * 4 * beat, true);
  const Chord chords[4] = {{36, {60, 64, 67, 71}}, {33, {57, 60, 64, 67}}, {38, {62, 65, 69, 72}}, {31, {59, 62, 65, 67}}};
  for (int bar = 0; bar < bars; ++bar) {
    // Each chord lasts two bars, so the four chords take eight bars and play twice.
    const Chord& c = chords[(bar / 2) % 4];
    double t0 = bar * 4 * beat;
    // The pad spans both bars of a chord, so it starts only on the even one; its tail blends into
    // the next chord.
    if (bar % 2 == 0)
      for (int n : c.tones) pad(b, t0, 8 * beat - 0.2, n, 0.09);
    bass(b, t0, 1.8 * beat, c.root, 0.35);
    // The second bass note is an octave above the root in even bars and a fifth above in odd ones.
    bass(b, t0 + 2 * beat, 1.5 * beat, c.root + (bar % 2 ? 7 : 12), 0.25);
    // Arpeggio in eighths, up then down.
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int k = 0; k < 8; ++k) epiano(b, t0 + k * beat / 2, beat / 2, c.tones[size_t(order[k])] + 12, k == 0 ? 0.16 : 0.11);
  }
  // Melody: (bar, beat, note, beats).
  struct N {
    int bar;
    double beat;
    int note;
    double len;
  };
  const N tune[] = {{0, 0, 76, 2}, {0, 2, 79, 1}, {0, 3, 83, 1}, {1, 0, 81, 2}, {1, 2, 79, 2},
                    {2, 0, 76, 2}, {2, 2, 72, 1}, {2, 3, 76, 1}, {3, 0, 79, 3},
                    {4, 0, 77, 2}, {4, 2, 81, 1}, {4, 3, 84, 1}, {5, 0, 83, 2}, {5, 2, 81, 2},
                    {6, 0, 79, 2}, {6, 2, 74, 1}, {6, 3, 77, 1}, {7, 0, 76, 4}};
  for (const N& n : tune) {
    // Tune bars count from bar 8. The last note, in tune bar 7, starts at beat 60 and fills the
    // final four beats.
    double t = (8 + n.bar) * 4 * beat + n.beat * beat;
    epiano(b, t, n.len * beat * 0.9, n.note + 12, 0.22);
    epiano(b, t, n.len * beat * 0.9, n.note, 0.12);
  }
  // Wrapped tails are already in the buffer, so the peak includes them. No edge fade here: it
  // would leave a dip at each repeat.
  b.normalize(0.7);
  return b;
}

// Lively restaurant music: 16 bars at 128 bpm, drums, a bouncing bass, offbeat chords, a hook.
Buffer gameMusic() {
  const double bpm = 128, beat = 60 / bpm;
  const int bars = 16;
  Buffer b(bars * 4 * beat, true);
  // Snares and hats share this generator, so their order within a bar decides the noise each one
  // gets.
  Noise rnd(71);
  const Chord chords[4] = {{36, {60, 64, 67}}, {31, {59, 62, 67}}, {33, {60, 64, 69}}, {29, {60, 65, 69}}};
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& c = chords[bar % 4];
    double t0 = bar * 4 * beat;
    for (int k = 0; k < 4; ++k) {
      kick(b, t0 + k * beat, 0.55);
      // Snare on the second and fourth beats; the kick plays on all four.
      if (k % 2 == 1) snare(b, t0 + k * beat, 0.35, rnd);
    }
    for (int k = 0; k < 8; ++k) hat(b, t0 + k * beat / 2, k % 2 ? 0.16 : 0.08, rnd);
    // Eighth notes alternate between the root and its octave, 36 then 48 in the first bar, and the
    // 0.8 leaves a gap between them.
    for (int k = 0; k < 8; ++k) bass(b, t0 + k * beat / 2, beat / 2 * 0.8, c.root + 12 * (k % 2), 0.3);
    for (int k = 0; k < 4; ++k)
      for (int n : c.tones) lead(b, t0 + k * beat + beat / 2, beat * 0.3, n, 0.05, 1800);
  }
  // The hook, eighth notes per bar (-1 rests), played in bars 4-7 and 12-15, varied the second time.
  const int hookA[4][8] = {{76, -1, 79, -1, 84, -1, 79, 76},
                           {74, -1, 79, -1, 83, -1, 81, 79},
                           {72, -1, 76, -1, 81, -1, 79, 76},
                           {77, -1, 81, -1, 84, -1, 81, -1}};
  const int hookB[4][8] = {{79, 76, 79, 81, 79, -1, 76, -1},
                           {79, 74, 79, 83, 81, -1, 79, -1},
                           {76, 72, 76, 81, 79, -1, 76, 74},
                           {72, -1, 74, -1, 76, -1, 79, -1}};
  // hookA plays in bars 4-7, hookB in 8-11, then hookA again in 12-15.
  for (int pass = 0; pass < 3; ++pass) {
    int firstBar = pass == 0 ? 4 : pass == 1 ? 8 : 12;
    const int(*hook)[8] = pass == 1 ? hookB : hookA;
    for (int bar = 0; bar < 4; ++bar)
      for (int k = 0; k < 8; ++k) {
        int n = hook[bar][k];
        if (n < 0) continue;
        // A note stretches over one following rest at most, giving one or two eighths. The k + len
        // < 8 test comes first so the scan never reads past the bar.
        int len = 1;
        while (k + len < 8 && hook[bar][k + len] < 0 && len < 2) ++len;
        lead(b, (firstBar + bar) * 4 * beat + k * beat / 2, len * beat / 2 * 0.85, n, 0.2, 4000);
      }
  }
  b.normalize(0.7);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for missing arguments, 1 if any file could not be written, 0 otherwise.
  if (argc < 3) {
    std::fprintf(stderr, "usage: soundgen WAV_DIR RESOURCE_DIR\n");
    return 2;
  }
  std::filesystem::path wavDir = argv[1], resDir = argv[2];
  std::filesystem::create_directories(wavDir);
  std::filesystem::create_directories(resDir);
  struct Job {
    const char* name;
    std::function<Buffer()> make;
  };
  // Each name is the output file's stem. Every effect seeds its own noise, so reordering or adding
  // jobs leaves the other sounds unchanged.
  const Job jobs[] = {{"sfx_tap", tap},         {"sfx_coins", coins},         {"sfx_error", errorBuzz},
                      {"sfx_beverage", beverage}, {"sfx_sizzle", sizzle},     {"sfx_wheelspin", wheelTick},
                      {"sfx_yay", yay},         {"sfx_cheer", cheer},         {"sfx_tryagain", tryAgain},
                      {"track_pv_menu", menuMusic}, {"track_pv_game", gameMusic}};
  int failures = 0;
  for (const Job& j : jobs) {
    auto path = wavDir / (std::string(j.name) + ".wav");
    // A failed write is reported and counted, and the remaining files are still produced.
    if (!writeWav(path.string(), j.make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  // The alarm is kept out of the job table because it needs the other format and the other
  // directory.
  auto caf = resDir / "alarm.caf";
  if (!writeCaf(caf.string(), alarm())) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", caf.c_str());
    ++failures;
  }
  return failures ? 1 : 0;
}
