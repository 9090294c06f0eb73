// The emulator's sound (the PC speaker, the Sound Blaster) played in the
// page. Browsers let a page start sound only after a gesture of the user's,
// so the audio context is made at the first press of a key or a button on
// the page; what the emulator pushes before that is not kept. Mute drops the
// samples; nothing plays late, since at most a fifth of a second waits.
const BLOCK = 2048;
const MOST_WAITING_SECONDS = 0.2;

export class SoundOut {
  #audio = null;
  #queue = [];
  #waiting = 0;
  #rate;
  muted = false;
  // For a reader of the page (and its tests): samples played, and the loudest.
  played = 0;
  peak = 0;

  constructor(rate) {
    this.#rate = rate;
    const start = () => this.#start();
    for (const type of ["pointerdown", "keydown"]) addEventListener(type, start, { capture: true, once: true });
  }

  #start() {
    if (this.#audio) return;
    const Context = globalThis.AudioContext ?? globalThis.webkitAudioContext;
    if (!Context) return;
    this.#audio = new Context({ sampleRate: this.#rate });
    // A script processor: no module of its own to load, and its blocks are
    // what the emulator's pushes are queued for.
    const node = this.#audio.createScriptProcessor(BLOCK, 0, 1);
    node.onaudioprocess = (event) => this.#fill(event.outputBuffer.getChannelData(0));
    node.connect(this.#audio.destination);
    this.#audio.resume?.();
  }

  push(samples) {
    if (!this.#audio || this.muted) return;
    this.#queue.push(samples);
    this.#waiting += samples.length;
    while (this.#waiting > this.#rate * MOST_WAITING_SECONDS && this.#queue.length > 1) this.#waiting -= this.#queue.shift().length;
  }

  #fill(out) {
    let at = 0;
    while (at < out.length && this.#queue.length) {
      const head = this.#queue[0];
      const count = Math.min(head.length, out.length - at);
      out.set(head.subarray(0, count), at);
      for (let i = 0; i < count; i++) this.peak = Math.max(this.peak, Math.abs(head[i]));
      at += count;
      this.played += count;
      this.#waiting -= count;
      if (count === head.length) this.#queue.shift();
      else this.#queue[0] = head.subarray(count);
    }
    out.fill(0, at);
  }

  setMuted(on) {
    this.muted = on;
    if (on) {
      this.#queue = [];
      this.#waiting = 0;
    }
  }

  close() {
    this.#audio?.close().catch(() => {});
    this.#audio = null;
  }
}
