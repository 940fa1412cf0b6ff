#!/usr/bin/env python3
"""Synthesises the game's raw sounds as 16-bit mono WAV files into the folder given as argument.

Everything is made from sine partials, noise and envelopes with a fixed random seed, so every run
writes the same samples. make-sounds.sh adds reverb, levels and the final formats.
"""
import sys
import wave
from pathlib import Path

import numpy as np

RNG = np.random.default_rng(20240611)


def midi(n):
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def note_number(name):
    names = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
             "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + names[pitch]


def hz(name):
    return midi(note_number(name))


class Track:
    """A mono float buffer that notes are added into; `wrap` folds tails past the end onto the start."""

    def __init__(self, seconds, rate, wrap=False):
        self.rate = rate
        self.wrap = wrap
        self.data = np.zeros(int(round(seconds * rate)))

    def add(self, start, samples, gain=1.0):
        begin = int(round(start * self.rate))
        n = len(self.data)
        if self.wrap:
            idx = (begin + np.arange(len(samples))) % n
            np.add.at(self.data, idx, samples * gain)
        else:
            end = min(n, begin + len(samples))
            if end > begin:
                self.data[begin:end] += samples[: end - begin] * gain

    def write(self, path):
        peak = np.max(np.abs(self.data)) or 1.0
        pcm = np.clip(self.data / peak * 0.89, -1, 1)
        with wave.open(str(path), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(self.rate)
            out.writeframes((pcm * 32767).astype("<i2").tobytes())


def times(seconds, rate):
    return np.arange(int(round(seconds * rate))) / rate


def attack_release(t, attack, release, length):
    env = np.ones_like(t)
    if attack > 0:
        env = np.minimum(env, t / attack)
    if release > 0:
        env = np.minimum(env, np.clip((length - t) / release, 0, 1))
    return np.clip(env, 0, 1)


def pluck(freq, seconds, rate, decay=2.5, brightness=1.6, harmonics=6):
    """A harp-like string: harmonic partials, the higher ones dying sooner."""
    t = times(seconds, rate)
    out = np.zeros_like(t)
    for k in range(1, harmonics + 1):
        if freq * k > rate / 2.2:
            break
        out += np.sin(2 * np.pi * freq * k * t + k) * np.exp(-t * decay * (1 + 0.6 * (k - 1))) / k ** brightness
    return out * attack_release(t, 0.004, 0.05, seconds)


def bell(freq, seconds, rate, decay=5.0):
    """A glassy bell: inharmonic partials give it its sparkle."""
    t = times(seconds, rate)
    out = np.zeros_like(t)
    for ratio, amp, speed in ((1.0, 1.0, 1.0), (2.0, 0.5, 1.4), (2.76, 0.35, 2.0), (5.4, 0.18, 3.2), (8.93, 0.08, 4.5)):
        if freq * ratio < rate / 2.2:
            out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * decay * speed)
    return out * attack_release(t, 0.002, 0.03, seconds)


def soft_lead(freq, seconds, rate):
    """A breathy flute-like voice with a little vibrato that grows in."""
    t = times(seconds, rate)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5.0 * t) * np.clip(t / 0.4, 0, 1)
    phase = 2 * np.pi * freq * np.cumsum(vibrato) / rate
    tone = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    breath = lowpass(RNG.standard_normal(len(t)), 2500, rate) * 0.03
    return (tone + breath) * attack_release(t, 0.08, 0.25, seconds)


def pad(freqs, seconds, rate, attack=0.8, release=1.2):
    """A warm chord: each note as three slightly detuned sines."""
    t = times(seconds, rate)
    out = np.zeros_like(t)
    for f in freqs:
        for detune, amp in ((1.0, 1.0), (1.003, 0.6), (0.997, 0.6)):
            out += amp * np.sin(2 * np.pi * f * detune * t + RNG.uniform(0, 2 * np.pi))
    tremolo = 1 + 0.08 * np.sin(2 * np.pi * 0.25 * t)
    return out * tremolo * attack_release(t, attack, release, seconds) / len(freqs)


def lowpass(signal, cutoff, rate):
    """One-pole low-pass; `cutoff` may be an array to sweep it."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), signal.shape)
    alpha = 1 - np.exp(-2 * np.pi * cutoff / rate)
    out = np.empty_like(signal)
    state = 0.0
    for i in range(len(signal)):
        state += alpha[i] * (signal[i] - state)
        out[i] = state
    return out


def swept_noise(seconds, rate, low, high, level_curve):
    """Noise through a band that rises from `low` to `high` Hz: a whoosh."""
    t = times(seconds, rate)
    noise = RNG.standard_normal(len(t))
    sweep = low * (high / low) ** (t / seconds)
    band = lowpass(noise, sweep * 1.6, rate) - lowpass(noise, sweep * 0.6, rate)
    return band * level_curve(t / seconds)


def move(rate=44100):
    """A soft pop: a short sine that drops in pitch, with a faint click at its front."""
    seconds = 0.12
    track = Track(seconds, rate)
    t = times(seconds, rate)
    freq = 260 + 300 * np.exp(-t / 0.018)
    phase = 2 * np.pi * np.cumsum(freq) / rate
    body = np.sin(phase) * np.exp(-t / 0.028) * attack_release(t, 0.0015, 0.02, seconds)
    click = lowpass(RNG.standard_normal(len(t)), 4000, rate) * np.exp(-t / 0.002) * 0.25
    track.add(0, body + click)
    return track


def convert(rate=44100):
    """A gem turning over: a quick rising bell arpeggio, a small swish and a few sparkles."""
    track = Track(0.7, rate)
    for i, name in enumerate(("E6", "G#6", "B6", "E7")):
        track.add(0.035 * i, bell(hz(name), 0.55, rate, decay=6.0), 0.55 - 0.07 * i)
    track.add(0.0, swept_noise(0.09, rate, 1500, 7000, lambda x: np.sin(np.pi * x) ** 2), 0.35)
    for _ in range(6):
        start = RNG.uniform(0.08, 0.32)
        track.add(start, bell(RNG.uniform(3000, 5200), 0.12, rate, decay=25.0), RNG.uniform(0.08, 0.16))
    return track


def woodblock(freq, rate):
    seconds = 0.12
    t = times(seconds, rate)
    tone = np.sin(2 * np.pi * freq * t) + 0.4 * np.sin(2 * np.pi * freq * 2.41 * t) * np.exp(-t / 0.01)
    click = lowpass(RNG.standard_normal(len(t)), 6000, rate) * np.exp(-t / 0.0015) * 0.3
    return (tone * np.exp(-t / 0.03) + click) * attack_release(t, 0.001, 0.02, seconds)


def countdown(rate=44100):
    """Three ticks in time with 3, 2, 1 (0.6 s apart), then a whoosh that lands on a bright chord."""
    track = Track(2.5, rate)
    for i, freq in enumerate((784, 784, 784)):
        track.add(0.6 * i, woodblock(freq, rate), 0.8)
    track.add(1.35, swept_noise(0.45, rate, 300, 5000, lambda x: x ** 2), 0.35)
    for name, gain in (("C6", 0.45), ("E6", 0.35), ("G6", 0.35), ("C7", 0.2)):
        track.add(1.8, bell(hz(name), 0.7, rate, decay=4.0), gain)
    return track


def victory(rate=44100):
    """A bright rising run into a major chord with sparkles."""
    track = Track(2.4, rate)
    run = ("C5", "E5", "G5", "C6", "G5", "C6", "E6")
    starts = (0.0, 0.1, 0.2, 0.3, 0.45, 0.55, 0.7)
    for name, start in zip(run, starts):
        track.add(start, pluck(hz(name), 0.6, rate, decay=4.0, brightness=1.2), 0.5)
        track.add(start, bell(hz(name) * 2, 0.3, rate, decay=8.0), 0.08)
    chord_at = 0.9
    for name in ("C4", "G4", "C5", "E5", "G5", "C6"):
        track.add(chord_at, pluck(hz(name), 1.5, rate, decay=2.2, brightness=1.3), 0.32)
    track.add(chord_at, pad([hz("C4"), hz("E4"), hz("G4")], 1.4, rate, attack=0.05, release=0.9), 0.25)
    track.add(chord_at, pluck(hz("C3"), 1.5, rate, decay=2.0, brightness=2.0), 0.5)
    for _ in range(8):
        track.add(RNG.uniform(0.95, 1.6), bell(RNG.uniform(2500, 5000), 0.2, rate, decay=18.0), 0.06)
    return track


def lose(rate=44100):
    """A gentle falling line that settles on a soft minor chord."""
    track = Track(3.0, rate)
    for i, name in enumerate(("G4", "F4", "Eb4", "D4")):
        track.add(0.32 * i, pluck(hz(name), 0.9, rate, decay=3.0, brightness=2.0), 0.5)
        track.add(0.32 * i, soft_lead(hz(name) * 2, 0.3, rate), 0.06)
    chord_at = 1.3
    track.add(chord_at, pad([hz("C3"), hz("G3"), hz("C4"), hz("Eb4")], 1.7, rate, attack=0.15, release=1.2), 0.45)
    track.add(chord_at, pluck(hz("C4"), 1.7, rate, decay=1.8, brightness=2.2), 0.4)
    track.add(chord_at + 0.1, pluck(hz("Eb4"), 1.6, rate, decay=1.8, brightness=2.2), 0.3)
    return track


def soundtrack(rate=22050):
    """A calm loop in D minor: pad, harp arpeggios, a soft bass and a slow melody over eight bars.

    Every tail that runs past the end is folded onto the start, so the loop joins without a seam.
    """
    beat = 60.0 / 72.0
    bar = 4 * beat
    chords = [
        ("D3", "F3", "A3"), ("Bb2", "D3", "F3"), ("F3", "A3", "C4"), ("C3", "E3", "G3"),
        ("D3", "F3", "A3"), ("G2", "Bb2", "D3"), ("Bb2", "D3", "F3"), ("A2", "C#3", "E3"),
    ]
    melody = [
        [("A4", 2), ("F4", 1), ("G4", 1)],
        [("F4", 3), ("D4", 1)],
        [("C5", 2), ("A4", 1), ("C5", 1)],
        [("G4", 4)],
        [("A4", 1), ("D5", 1), ("C5", 1), ("A4", 1)],
        [("Bb4", 2), ("G4", 2)],
        [("F4", 1), ("G4", 1), ("A4", 2)],
        [("C#5", 2), ("A4", 2)],
    ]
    track = Track(bar * len(chords), rate, wrap=True)
    for index, chord in enumerate(chords):
        start = index * bar
        freqs = [hz(n) for n in chord]
        track.add(start, pad(freqs + [freqs[0] * 2], bar + 1.2, rate, attack=0.9, release=1.4), 0.16)
        root = freqs[0] / 2
        track.add(start, pluck(root, 2.5, rate, decay=1.2, brightness=2.5), 0.32)
        track.add(start + 2 * beat, pluck(root * 1.5, 2.0, rate, decay=1.4, brightness=2.5), 0.18)
        arpeggio = [freqs[0], freqs[1], freqs[2], freqs[0] * 2, freqs[1] * 2, freqs[0] * 2, freqs[2], freqs[1]]
        for step, freq in enumerate(arpeggio):
            accent = 1.0 if step % 4 == 0 else 0.75
            track.add(start + step * beat / 2, pluck(freq, 1.8, rate, decay=2.0, brightness=1.8), 0.16 * accent)
        position = start
        for name, beats in melody[index]:
            length = beats * beat
            track.add(position, soft_lead(hz(name), length + 0.15, rate), 0.13)
            position += length
    return track


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, make in (("move", move), ("convert", convert), ("countdown", countdown),
                       ("victory", victory), ("lose", lose), ("soundtrack", soundtrack)):
        make().write(out / f"{name}.raw.wav")


if __name__ == "__main__":
    main()
