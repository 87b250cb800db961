"""The least of a D-Bus client: method calls on a session bus, over one
connection that stays open (a remote-desktop session of mutter lives only as
long as the connection that made it). Standard library only; arguments of
the types u, i, b, d, s and o in arrays, structs and dictionaries, file
descriptors (h) passed along with the call, and replies read as far as a
first number, string or path."""

import os
import socket
import struct

METHOD_CALL, METHOD_RETURN, ERROR = 1, 2, 3


def _pad(data, boundary):
    return data + b"\0" * (-len(data) % boundary)


def _string(value, length_format="<I"):
    raw = value.encode()
    return struct.pack(length_format, len(raw)) + raw + b"\0"


class BusError(Exception):
    pass


def _one_type(signature):
    """The first complete type of a signature, and the rest."""
    if signature[0] == "a":
        inner, rest = _one_type(signature[1:])
        return "a" + inner, rest
    if signature[0] in "({":
        depth = 0
        for end, char in enumerate(signature):
            depth += char in "({"
            depth -= char in ")}"
            if depth == 0:
                return signature[:end + 1], signature[end + 1:]
    return signature[0], signature[1:]


def _types(signature):
    while signature:
        kind, signature = _one_type(signature)
        yield kind


ALIGNMENT = {"u": 4, "i": 4, "b": 4, "h": 4, "d": 8, "s": 4, "o": 4, "g": 1, "a": 4, "(": 8, "{": 8}


def _marshal(kind, value, data):
    """data with value of the complete type kind written after it."""
    data = _pad(data, ALIGNMENT[kind[0]])
    if kind in ("u", "b", "h"):
        return data + struct.pack("<I", int(value))
    if kind == "i":
        return data + struct.pack("<i", value)
    if kind == "d":
        return data + struct.pack("<d", value)
    if kind in ("s", "o"):
        return data + _string(value)
    if kind[0] in "({":
        for inner, item in zip(_types(kind[1:-1]), value):
            data = _marshal(inner, item, data)
        return data
    # An array: its length, then its elements from their own alignment.
    inner = kind[1:]
    items = value.items() if inner[0] == "{" else value
    body = _pad(data + b"\0" * 4, ALIGNMENT[inner[0]])
    start = len(body)
    for item in items:
        body = _marshal(inner, item, body)
    return data + struct.pack("<I", len(body) - start) + body[len(data) + 4:]


class Bus:
    def __init__(self, address):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(10)
        self.socket.connect(self._where(address))
        self.socket.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
        if not self._line().startswith(b"OK "):
            raise BusError("the bus refused the connection")
        # Descriptors go with a call only where the bus agrees to carry them.
        self.socket.sendall(b"NEGOTIATE_UNIX_FD\r\n")
        self.passes_fds = self._line().startswith(b"AGREE_UNIX_FD")
        self.socket.sendall(b"BEGIN\r\n")
        self.serial = 0
        self.buffer = b""
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello")

    @staticmethod
    def _where(address):
        for entry in address.split(";"):
            kind, _, rest = entry.partition(":")
            keys = dict(part.split("=", 1) for part in rest.split(","))
            if kind == "unix" and "path" in keys:
                return keys["path"]
            if kind == "unix" and "abstract" in keys:
                return "\0" + keys["abstract"]
        raise BusError(f"no unix socket in {address}")

    def _line(self):
        line = b""
        while not line.endswith(b"\r\n"):
            line += self.socket.recv(1)
        return line

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.socket.recv(65536)
            if not chunk:
                raise BusError("the bus went away")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def call(self, destination, path, interface, member, signature="", *args):
        """Calls a method and waits for its reply: the first string or
        object path of the reply, or None."""
        body = b""
        fds = []
        for kind, value in zip(_types(signature), args):
            if kind == "h":
                fds.append(value)
                value = len(fds) - 1
            body = _marshal(kind, value, body)
        if fds and not self.passes_fds:
            raise BusError("the bus carries no file descriptors")
        self.serial += 1
        fields = [(1, "o", path), (2, "s", interface), (3, "s", member), (6, "s", destination)]
        if signature:
            fields.append((8, "g", signature))
        if fds:
            fields.append((9, "u", len(fds)))
        array = b""
        for code, kind, value in fields:
            array = _pad(array, 8) + struct.pack("<B", code) + _string(kind, "<B")
            if kind == "u":
                array = _pad(array, 4) + struct.pack("<I", value)
            else:
                array += _string(value, "<B") if kind == "g" else _pad(array + b"", 4)[len(array):] + _string(value)
        header = b"l" + struct.pack("<BBBII", METHOD_CALL, 0, 1, len(body), self.serial)
        header += struct.pack("<I", len(array)) + array
        message = _pad(header, 8) + body
        if fds:
            socket.send_fds(self.socket, [message], fds)
        else:
            self.socket.sendall(message)
        return self._reply(self.serial)

    def _reply(self, serial):
        while True:
            fixed = self._read(16)
            _, kind, _, _, body_length, _, fields_length = struct.unpack("<cBBBIII", fixed)
            fields = self._read(fields_length + (-(16 + fields_length) % 8))
            body = self._read(body_length)
            reply_to, signature = None, ""
            offset = 0
            while offset < fields_length:
                offset += -offset % 8
                code, signature_length = struct.unpack_from("<BB", fields, offset)
                kind_of_value = fields[offset + 2:offset + 2 + signature_length].decode()
                offset += 3 + signature_length
                if kind_of_value == "u":
                    offset += -offset % 4
                    value = struct.unpack_from("<I", fields, offset)[0]
                    offset += 4
                elif kind_of_value == "g":
                    value = fields[offset + 1:offset + 1 + fields[offset]].decode()
                    offset += 2 + fields[offset]
                else:
                    offset += -offset % 4
                    length = struct.unpack_from("<I", fields, offset)[0]
                    offset += 5 + length
                    value = None
                if code == 5:
                    reply_to = value
                if code == 8:
                    signature = value
            if reply_to != serial or kind not in (METHOD_RETURN, ERROR):
                continue
            if signature[:1] in ("u", "i") and kind == METHOD_RETURN:
                return struct.unpack_from("<I" if signature[0] == "u" else "<i", body)[0]
            text = None
            if len(body) >= 4:
                length = struct.unpack_from("<I", body)[0]
                if 4 + length <= len(body):
                    text = body[4:4 + length].decode(errors="replace")
            if kind == ERROR:
                raise BusError(text or "error")
            return text

    def close(self):
        self.socket.close()
