#!/usr/bin/env python3
"""Cut BMP and QVX files at every 97th byte and load each piece the way the
viewer does, through texcube-convert.

usage: truncation_sweep.py TEXCUBE_CONVERT

Every piece must either be refused (exit 1, one line on stderr naming the
piece) or give the whole picture's buffer with what the cut removed left
black: the full decode up to some byte, zero bytes after it. Nothing may
crash, hang or trip a sanitizer. Exit status 0 when every piece passed.
"""
import concurrent.futures
import os
import re
import struct
import subprocess
import sys
import tempfile

STEP = 97
TIMEOUT_S = 60
FIXTURES = '../shared/fixtures/bmpsuite/g'
# (file, RLE-compressed)
BMPS = [('rgb24.bmp', False), ('rgb16-565.bmp', False), ('pal8rle.bmp', True),
        ('pal4rle.bmp', True)]
MEMORY_ERROR = re.compile(r'ERROR: (Address|Leak|Memory)Sanitizer|runtime error:')


def use_fresh_home(root):
    """Gives every program started from here an empty HOME (and its XDG
    folders) under root: none reads or writes the tester's settings."""
    home = os.path.join(root, 'home')
    dirs = {'HOME': home, 'XDG_CONFIG_HOME': os.path.join(home, '.config'),
            'XDG_DATA_HOME': os.path.join(home, '.local', 'share'),
            'XDG_CACHE_HOME': os.path.join(home, '.cache')}
    for d in dirs.values():
        os.makedirs(d, exist_ok=True)
    os.environ.update(dirs)


def convert(tool, src, dst):
    """-> (exit status or signal name, stderr text, output bytes or None)"""
    try:
        p = subprocess.run([tool, '--raw', src, dst], capture_output=True, timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        return 'hang', '', None
    status = p.returncode if p.returncode >= 0 else 'signal %d' % -p.returncode
    out = None
    if os.path.exists(dst):
        with open(dst, 'rb') as f:
            out = f.read()
        os.remove(dst)
    return status, p.stderr.decode(errors='replace'), out


def blackened_prefix(out, full):
    """True when out is full up to some byte and zero bytes from there on."""
    if len(out) != len(full):
        return False
    first_difference = next((i for i, (a, b) in enumerate(zip(out, full)) if a != b), len(out))
    return not any(out[first_difference:])


def check_piece(piece, expect, status, err, out):
    """expect is 'refuse', or a test of the loaded buffer when the piece may load,
    or 'must load' with that test. -> a description of what is wrong, or None."""
    must_load, good_buffer = expect
    if MEMORY_ERROR.search(err):
        return 'sanitizer report: ' + err.strip()[:2000]
    if status == 1:
        lines = err.splitlines()
        if len(lines) != 1 or not lines[0].startswith('texcube-convert: %s: ' % piece):
            return 'refusal is not one line naming the file: %r' % err
        if len(lines[0]) <= len('texcube-convert: %s: ' % piece):
            return 'refusal gives no reason'
        if out is not None:
            return 'refused but wrote an output file'
        if must_load:
            return 'refused although the piece holds a whole header: %r' % err
        return None
    if status == 0:
        if good_buffer is None:
            return 'loaded although the picture cannot be complete'
        if err:
            return 'loaded but wrote to stderr: %r' % err
        if out is None or not good_buffer(out):
            return 'loaded buffer is not the picture with its missing part black'
        return None
    return 'exit status %s, stderr %r' % (status, err[-2000:])


def sweep(tool, work, name, data, expect):
    """Cuts data at 0, 97, 194, ... and checks every piece against expect(cut)
    (see check_piece); -> (faults, pieces loaded, pieces)."""
    base, ext = os.path.splitext(name)

    def one(cut):
        piece = os.path.join(work, '%s-%d%s' % (base, cut, ext))
        with open(piece, 'wb') as f:
            f.write(data[:cut])
        status, err, out = convert(tool, piece, piece + '.rgb')
        fault = check_piece(piece, expect(cut), status, err, out)
        os.remove(piece)
        return cut, status, fault

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(one, range(0, len(data), STEP)))
    faults = ['%s cut at %d bytes: %s' % (name, cut, fault) for cut, _, fault in results if fault]
    return faults, sum(1 for _, status, _ in results if status == 0), len(results)


def qvx_test_file():
    """A 101 x 61 QVX whose pixel bytes are never zero, so a black tail shows."""
    width, height = 101, 61
    pixels = bytes(1 + (i * 7) % 251 for i in range(3 * width * height))
    return struct.pack('<ff', width, height) + pixels, pixels


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tool = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory(prefix='texcube-sweep-') as work:
        use_fresh_home(work)
        for name, rle in BMPS:
            with open(os.path.join(FIXTURES, name), 'rb') as f:
                data = f.read()
            status, err, full = convert(tool, os.path.join(FIXTURES, name),
                                        os.path.join(work, 'full.rgb'))
            if status != 0:
                sys.exit('%s does not load whole: %s' % (name, err))
            # Plain rows must be complete; an RLE stream that ends early keeps
            # what it drew.
            keeps_drawn = (False, lambda out, full=full: blackened_prefix(out, full))
            refused = (False, None)
            found, loaded, cases = sweep(tool, work, name, data,
                                         lambda cut, e=keeps_drawn if rle else refused: e)
            faults += found
            print('%s: %d pieces, %d loaded, %d refused, %d faults' %
                  (name, cases, loaded, cases - loaded, len(found)))
        data, pixels = qvx_test_file()
        # Past the 8-byte header the reader keeps what is there and fills in zeros.
        def qvx_expect(cut):
            if cut < 8:
                return (False, None)
            kept = pixels[:cut - 8]
            return (True, lambda out: out == kept + bytes(len(pixels) - len(kept)))
        found, loaded, cases = sweep(tool, work, 'made.qvx', data, qvx_expect)
        faults += found
        print('made.qvx: %d pieces, %d loaded, %d refused, %d faults' %
              (cases, loaded, cases - loaded, len(found)))
    for fault in faults:
        print('FAULT ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
